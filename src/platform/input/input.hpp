#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/contact_list.hpp"
#include "platform/input/input_event.hpp"
#include "platform/input/key.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/input/pad.hpp"
#include "platform/input/touch.hpp"

namespace mg {

// What the player's fingers, mouse and keys did, as the game reads it during one frame.
// The front end (or the QA script) feeds events between frames and calls endFrame() after
// every frame; events fed before a frame are seen by that frame. Knows nothing of the
// window library: the front end translates its events into these calls.
//
// The pointer mirrors the first touch on the screen, or the mouse button when no finger
// touches. It goes down in the frame its contact shows Began and up in the frame it shows
// Ended or Canceled; when the first finger lifts while others stay, the pointer moves on to
// the next finger, held, without a new press.
class Input {
public:
    // A phone screen until the front end says otherwise.
    static constexpr glm::ivec2 DefaultScreenSize{1920, 1080};

    // --- read by the game
    int touchCount() const { return static_cast<int>(fingers.touches().size()); }
    // In the order the fingers went down; index below touchCount().
    const Touch& touch(int i) const { return fingers.touches().at(static_cast<std::size_t>(i)); }
    const std::vector<Touch>& touches() const { return fingers.touches(); }

    bool pointerPressed() const;   // went down this frame
    bool pointerHeld() const;      // down this frame, including the frame it went down
    bool pointerReleased() const;  // went up this frame
    // Where the pointer is, or where it was last when nothing touches.
    glm::vec2 pointerPosition() const;

    glm::ivec2 screenSize() const { return screen; }
    // The same point measured from the bottom left corner, y growing upwards.
    glm::vec2 bottomLeftOrigin(glm::vec2 screenPoint) const {
        return {screenPoint.x, static_cast<float>(screen.y) - screenPoint.y};
    }

    // The back key (Escape on a keyboard) went down this frame and nothing has taken it.
    bool backPressed() const { return backThisFrame; }
    // Whether the back key went down this frame, taking the press: the screen on top acts
    // on it and those under it see none, so that one press is one step back.
    bool takeBackPress() { return std::exchange(backThisFrame, false); }
    // The window lost the focus, or the app went to the background, since the last frame.
    bool focusLost() const { return focusLostSinceFrame; }

    bool keyHeld(Key key) const { return keysHeld[index(key)]; }
    // Went down this frame; stays true for the frame even if the key is already up again.
    bool keyPressed(Key key) const { return keysPressed[index(key)]; }

    // The mouse's own movement this frame in pixels, reported even while the pointer is
    // locked and its position no longer changes (mouse look on the desktop).
    glm::vec2 mouseMotion() const { return motionThisFrame; }

    // What the display hides at its edges (a notch, rounded corners); none until the front
    // end says otherwise.
    const ScreenInsets& screenInsets() const { return insets; }

    // How far the phone itself turned this frame, as its gyroscope measured it, in degrees:
    // x to the right, y upwards, as the player holds it in landscape.
    glm::vec2 deviceTurn() const { return turnThisFrame; }
    // Which keyboard key does which of the mission's actions.
    const KeyBindings& keyBindings() const { return bindings; }
    // The keys of the actions held go up first, so that none stays held under a key that
    // now does something else.
    void setKeyBindings(KeyBindings changed);
    // A key that may be bound went down this frame, by its name (the controls page listens
    // for the key to bind).
    const std::optional<std::string>& boundKeyPressed() const { return keyNamePressed; }
    // Either Shift is down, whatever action it is bound to (Shift+Tab steps back).
    bool shiftHeld() const { return shiftDown; }

    // --- the game pad (one at a time: the front end hands on the first one plugged in)
    bool padConnected() const { return padPresent; }
    // The pad went away since the last frame (unplugged, or its battery ran out).
    bool padUnplugged() const { return padLostSinceFrame; }
    bool padHeld(PadButton button) const { return padButtonsHeld[index(button)]; }
    // Went down this frame; stays true for the frame even if the button is already up again.
    bool padPressed(PadButton button) const { return padButtonsPressed[index(button)]; }
    float padAxis(PadAxis axis) const { return padAxes[index(axis)]; }
    // One step of a menu's focus this frame, given as DpadUp, DpadDown, DpadLeft or
    // DpadRight: that d-pad button went down, or the left stick was pushed that way from
    // near its centre.
    bool padNudged(PadButton direction) const {
        return padPressed(direction) || stickNudges[index(direction)];
    }
    // The device the player touched last: a finger, the keyboard or mouse, or the pad.
    InputDevice lastDevice() const { return lastUsed; }

    // The game asks for the pointer to be held in the window (the mission's mouse look) or
    // released (the menus); the front end applies it. While it is held the mouse contact
    // sits at the screen's centre, under the crosshair, wherever the hidden cursor drifts.
    bool pointerLocked() const { return lockWanted; }
    void setPointerLocked(bool locked) { lockWanted = locked; }

    // --- fed by the front end and the QA script
    void touchDown(int id, glm::vec2 position);
    void touchMove(int id, glm::vec2 position);
    void touchUp(int id, glm::vec2 position);
    // Every finger still down ends as Canceled (the app went to the background).
    void cancelTouches();
    void mouseDown(glm::vec2 position);
    void mouseMove(glm::vec2 position, glm::vec2 motion);
    void mouseUp(glm::vec2 position);
    void pressBack();
    void loseFocus();
    // Reported to the event tap only when the size changes.
    void setScreenSize(glm::ivec2 size);
    void setKey(Key key, bool down);
    // Reported to the event tap only when they change.
    void setScreenInsets(const ScreenInsets& hidden);
    // A key of the keyboard that may be bound, by name: the action bound to it goes down or up.
    void setKeyboardKey(const std::string& name, bool down);
    // The phone turned by degrees since its last report (x right, y up).
    void turnDevice(glm::vec2 degrees);
    void connectPad();
    // Every button of the pad goes up and its sticks centre.
    void disconnectPad();
    // The pad's B is the back key too, as on a phone's pad.
    void setPadButton(PadButton button, bool down);
    // Clamped into the axis's range.
    void setPadAxis(PadAxis axis, float value);
    // Makes the call that event stands for.
    void deliver(const InputEvent& event);

    // Sees every feeding call above as it is made (the mission's recording); one at a time,
    // an empty function removes it.
    void setEventTap(std::function<void(const InputEvent&)> tap) { eventTap = std::move(tap); }

    // How many feeding calls were made since the last endFrame (what this frame is shown).
    int eventsThisFrame() const { return fedSinceFrame; }

    // After every frame: ended touches go, the others rest as Stationary until they move,
    // deltas and this frame's presses are cleared.
    void endFrame();

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t index(PadButton button) { return static_cast<std::size_t>(button); }
    static std::size_t index(PadAxis axis) { return static_cast<std::size_t>(axis); }
    void nudgeFromStick(PadAxis axis, float value);
    const Touch* pointerContact() const;
    glm::vec2 mouseContactAt(glm::vec2 position) const;
    void report(const InputEvent& event) {
        ++fedSinceFrame;
        if (eventTap) eventTap(event);
    }

    ContactList fingers;
    ContactList mouseButton;  // at most one contact: the left button
    glm::vec2 restingPointer{0.0f};
    glm::vec2 motionThisFrame{0.0f};
    glm::vec2 turnThisFrame{0.0f};
    glm::ivec2 screen = DefaultScreenSize;
    ScreenInsets insets{};
    std::array<bool, KeyCount> keysHeld{};
    std::array<bool, KeyCount> keysPressed{};
    KeyBindings bindings;
    std::optional<std::string> keyNamePressed;
    bool shiftDown = false;
    bool padPresent = false;
    bool padLostSinceFrame = false;
    std::array<bool, PadButtonCount> padButtonsHeld{};
    std::array<bool, PadButtonCount> padButtonsPressed{};
    std::array<bool, PadButtonCount> stickNudges{};  // indexed by the d-pad's buttons
    std::array<float, PadAxisCount> padAxes{};
    glm::ivec2 stickPushed{0};  // the left stick's side along x and y while pushed over
    InputDevice lastUsed = InputDevice::Touch;
    bool backThisFrame = false;
    bool focusLostSinceFrame = false;
    bool lockWanted = false;
    int fedSinceFrame = 0;
    std::function<void(const InputEvent&)> eventTap;
};

}  // namespace mg
