#pragma once
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace mg {

// Something the front end draws in a widget's rectangle. A raycast target takes touches:
// the UI event system hit-tests only those, and a touch on one counts as over the UI.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
};

}  // namespace mg
