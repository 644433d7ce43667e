#pragma once
#include <memory>

#include "platform/engine/component.hpp"

namespace mg {

// A widget that takes touches (buttons, sliders, toggles, fields, scroll views). The UI event
// system keeps a finger's widget across frames; the lifetime token lets it notice when the
// widget was destroyed in between.
class UiControl : public Component {
public:
    std::weak_ptr<const bool> lifetime() const { return alive; }

private:
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace mg
