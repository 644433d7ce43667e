#pragma once
#include <glm/glm.hpp>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "player_data/save_manager.hpp"

namespace mg {
class Button;
class FirstPersonPlayer;
class TouchControls;
}  // namespace mg

namespace mg::test {

// The real player on a floor with a touch screen in front of it: a fire button on the right
// half, another button (not a fire button) beside it, and the widgets routing fingers
// before every frame as the game's host does. The screen is 1920 x 1080 unless a test
// sets another size before start().
class ControlsScene {
public:
    static constexpr glm::vec2 FireButtonAt{1600, 700};  // screen pixels, y down
    static constexpr glm::vec2 OtherButtonAt{1600, 300};

    ControlsScene();
    ~ControlsScene();

    MemoryPreferenceStore store;
    SaveManager save;
    Input input;
    Engine engine;
    UiEventSystem ui{engine};
    FirstPersonPlayer* player = nullptr;
    TouchControls* touch = nullptr;
    Button* fireButton = nullptr;

    void start();
    void frames(int count = 1);

    // A finger in screen pixels, seen from the next frame on.
    void down(int finger, glm::vec2 at) { input.touchDown(finger, at); }
    void move(int finger, glm::vec2 at) { input.touchMove(finger, at); }
    void up(int finger, glm::vec2 at) { input.touchUp(finger, at); }
    float yaw() const;
    float pitch() const;
};

}  // namespace mg::test
