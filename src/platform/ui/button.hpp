#pragma once
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace mg {

// A push button: a press and release on it calls the click handlers.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Clicks (calls every handler) only when the button is active in the scene, enabled and
    // interactable; returns whether it clicked.
    bool press();
};

}  // namespace mg
