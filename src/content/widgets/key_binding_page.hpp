#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/input/key_bindings.hpp"

namespace mg {

class SceneObject;
class Text;

// The controls page: each of the mission's actions with the key it is bound to. Pressing an
// action's key button waits for the next key of the keyboard, which it then does (an action
// that had that key takes the old one); the back key gives up the wait. The reset button
// brings back the default keys. Every change is kept in the controls file at once and holds
// from the next key pressed.
class KeyBindingPage : public Component {
public:
    // In the order of KeyBindings::actions().
    std::array<Text*, KeyBindings::ActionCount> keyTexts{};
    Text* hint = nullptr;

    void _KeyButton(std::size_t action);
    void _ResetButton();

protected:
    void onEnable() override;
    void onFrame() override;

private:
    static constexpr std::size_t NotWaiting = KeyBindings::ActionCount;
    void apply(KeyBindings changed);
    void refresh();

    std::size_t waiting = NotWaiting;
};

namespace settingRows {

// The controls page over the canvas, opened by a button on the panel from at openAt, and
// back to it by its own.
SceneObject& keyBindingPanel(SceneObject& canvas, SceneObject& from, glm::vec2 openAt);

}  // namespace settingRows

}  // namespace mg
