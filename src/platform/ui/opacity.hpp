#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Fades a widget with everything inside it: the front end multiplies the alpha of every
// graphic in the object's subtree by this (nested ones multiply).
class Opacity : public Component {
public:
    float alpha = 1.0f;
};

}  // namespace mg
