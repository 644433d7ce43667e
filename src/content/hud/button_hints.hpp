#pragma once
#include <optional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/input/key.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/input/pad.hpp"

namespace mg {

class SceneObject;
class Text;

// The mission's buttons name the key or the pad's button that does what they do, for the
// device the player used last: the keyboard's keys (as bound on the controls page) and the
// mouse's buttons after the keyboard or mouse, the pad's after the pad, and nothing after a
// touch, where the button itself is what the finger presses.
class ButtonHints : public Component {
public:
    struct Hint {
        SceneObject* badge = nullptr;  // hidden while there is nothing to say
        Text* text = nullptr;
        std::optional<Key> action;  // a bindable action: its key's name
        const char* fixedKey = "";  // otherwise this, for the keyboard and mouse
        const char* padButton = "";
    };
    std::vector<Hint> hints;

protected:
    void onLateFrame() override;

private:
    std::optional<InputDevice> shownFor;
    KeyBindings shownBindings;
};

// A hint badge under each of the HUD's buttons, the ButtonHints on the HUD keeping them.
void addButtonHints(SceneObject& hud);

}  // namespace mg
