#pragma once
#include <glm/glm.hpp>

#include "platform/input/key.hpp"
#include "platform/input/pad.hpp"
#include "platform/input/screen_insets.hpp"

namespace mg {

// One call that fed the input layer between two frames, as the front end or a script made
// it: what a recording keeps, and what a replay feeds back in the same order.
struct InputEvent {
    enum class Kind : unsigned char {
        TouchDown,
        TouchMove,
        TouchUp,
        CancelTouches,
        MouseDown,
        MouseMove,
        MouseUp,
        Back,
        FocusLost,
        ScreenSize,
        KeyDown,
        KeyUp,
        DeviceTurn,
        PadConnected,
        PadDisconnected,
        PadButtonDown,
        PadButtonUp,
        PadAxisMoved,
        ScreenInsets,
    };
    static constexpr int KindCount = static_cast<int>(Kind::ScreenInsets) + 1;

    Kind kind = Kind::TouchDown;
    int id = 0;                       // the finger of a touch
    glm::vec2 position{0.0f};         // touches and the mouse, in screen pixels
    glm::vec2 motion{0.0f};           // the mouse's own movement; the device's turn in degrees
    glm::ivec2 size{0};               // the screen's new size
    Key key = Key::W;                 // a key going down or up
    PadButton button = PadButton::A;  // a pad's button going down or up
    PadAxis axis = PadAxis::LeftX;    // a pad's stick or trigger that moved
    float value = 0.0f;               // where that axis is now
    ScreenInsets insets{};            // what the display hides at its edges

    bool operator==(const InputEvent&) const = default;
};

}  // namespace mg
