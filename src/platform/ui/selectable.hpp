#pragma once
#include "platform/engine/color.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_control.hpp"

namespace mg {

class Graphic;
class UiEventSystem;

// A control the player presses: it has an interactable flag and the tints its target graphic
// takes when normal, held down and not interactable (the front end multiplies the graphic's
// colour by currentTint()).
class Selectable : public UiControl {
public:
    struct Tints {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color pressed = theme::Pressed;
        Color disabled = theme::KitDisabled;
    };

    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    Tints tints;

    // Active in the scene, enabled and interactable: the player can use it.
    bool usable() const;
    // A finger holds it down right now.
    bool isPressed() const { return pressed; }
    // The keyboard focus is on it (the front end draws a ring round it).
    bool hasKeyboardFocus() const { return keyboardFocused; }
    Color currentTint() const;

private:
    friend class UiEventSystem;
    bool pressed = false;
    bool keyboardFocused = false;
};

}  // namespace mg
