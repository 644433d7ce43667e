/*
 * Collects device events between frames and answers what the pointer, keys and pad are doing in
 * the current one. The event methods pass an InputEvent to report() and then update the state;
 * deliver feeds an event back through those same methods, so both ways in follow one path. Held
 * keys, held buttons and axes last until another event changes them, while presses, motion and
 * stick steps are marks for one frame that endFrame clears. So endFrame must run after the frame's
 * readers are done and before the next events arrive.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

namespace {

constexpr int MouseContactId = 0;
// A stick pushed this far over steps a menu's focus once, and must come back inside the
// inner mark before it steps again; a trigger or stick this far marks the pad as in use.
constexpr float StickNudgeOuter = 0.6f;
constexpr float StickNudgeInner = 0.3f;

}  // namespace

const Touch* Input::pointerContact() const {
    // A finger outranks the mouse, and the first in the list stands for the pointer when several
    // are down.
    if (!fingers.touches().empty()) return &fingers.touches().front();
    if (!mouseButton.touches().empty()) return &mouseButton.touches().front();
    return nullptr;
}

bool Input::pointerPressed() const {
    const Touch* contact = pointerContact();
    return contact && contact->phase == TouchPhase::Began;
}

bool Input::pointerHeld() const {
    const Touch* contact = pointerContact();
    return contact && !contact->finished();
}

bool Input::pointerReleased() const {
    const Touch* contact = pointerContact();
    // An ended contact stays listed for the frame that shows its end, so the release can be seen
    // here before endFrame drops it.
    return contact && contact->finished();
}

glm::vec2 Input::pointerPosition() const {
    const Touch* contact = pointerContact();
    return contact ? contact->position : restingPointer;
}

glm::vec2 Input::mouseContactAt(glm::vec2 position) const {
    // While the lock is wanted the pointer counts as being at the centre: a 1280 by 720 screen
    // gives (640, 360).
    return lockWanted ? glm::vec2(screen) * 0.5f : position;
}

void Input::touchDown(int id, glm::vec2 position) {
    report({.kind = InputEvent::Kind::TouchDown, .id = id, .position = position});
    fingers.down(id, position);
    restingPointer = position;
    lastUsed = InputDevice::Touch;
}

void Input::touchMove(int id, glm::vec2 position) {
    report({.kind = InputEvent::Kind::TouchMove, .id = id, .position = position});
    fingers.move(id, position);
    restingPointer = position;
}

void Input::touchUp(int id, glm::vec2 position) {
    report({.kind = InputEvent::Kind::TouchUp, .id = id, .position = position});
    fingers.up(id, position);
    restingPointer = position;
}

void Input::cancelTouches() {
    report({.kind = InputEvent::Kind::CancelTouches});
    fingers.cancelAll();
    mouseButton.cancelAll();
}

void Input::mouseDown(glm::vec2 position) {
    // Reported with the position as it came in; the lock is applied afterwards, so a delivered
    // event is mapped by the lock state at that time.
    report({.kind = InputEvent::Kind::MouseDown, .position = position});
    position = mouseContactAt(position);
    mouseButton.down(MouseContactId, position);
    restingPointer = position;
    lastUsed = InputDevice::KeyboardMouse;
}

void Input::mouseMove(glm::vec2 position, glm::vec2 motion) {
    report({.kind = InputEvent::Kind::MouseMove, .position = position, .motion = motion});
    position = mouseContactAt(position);
    mouseButton.move(MouseContactId, position);
    restingPointer = position;
    // Summed, as several moves can arrive between frames: (3, 0) and (2, -1) give (5, -1).
    motionThisFrame += motion;
    if (motion != glm::vec2(0.0f)) lastUsed = InputDevice::KeyboardMouse;
}

void Input::mouseUp(glm::vec2 position) {
    report({.kind = InputEvent::Kind::MouseUp, .position = position});
    position = mouseContactAt(position);
    mouseButton.up(MouseContactId, position);
    restingPointer = position;
}

void Input::pressBack() {
    report({.kind = InputEvent::Kind::Back});
    backThisFrame = true;
}

void Input::loseFocus() {
    report({.kind = InputEvent::Kind::FocusLost});
    focusLostSinceFrame = true;
}

void Input::setScreenSize(glm::ivec2 size) {
    if (size == screen) return;
    report({.kind = InputEvent::Kind::ScreenSize, .size = size});
    screen = size;
}

void Input::setKey(Key key, bool down) {
    report({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = key});
    // Only the change from up to down counts as a press, so key repeat adds none. The up leaves
    // keysPressed alone, so a tap within one frame is still seen.
    if (down && !keysHeld[index(key)]) keysPressed[index(key)] = true;
    keysHeld[index(key)] = down;
    if (down) lastUsed = InputDevice::KeyboardMouse;
}

void Input::setKeyboardKey(const std::string& name, bool down) {
    if (down) {
        keyNamePressed = name;
        lastUsed = InputDevice::KeyboardMouse;
    }
    if (name == "Shift") shiftDown = down;
    // Reporting happens in setKey, so a key bound to no action changes just the name and shift
    // state.
    if (const auto action = bindings.actionFor(name)) setKey(*action, down);
}

void Input::setKeyBindings(KeyBindings changed) {
    // Held actions are released before the swap, because afterwards the physical key's up may map
    // to another action or none and leave the old one held.
    for (const BindableAction& bound : KeyBindings::actions())
        if (keysHeld[index(bound.action)]) setKey(bound.action, false);
    bindings = std::move(changed);
}

void Input::connectPad() {
    report({.kind = InputEvent::Kind::PadConnected});
    padPresent = true;
}

void Input::disconnectPad() {
    report({.kind = InputEvent::Kind::PadDisconnected});
    padPresent = false;
    padLostSinceFrame = true;
    // A pad that is gone sends no ups, so held buttons, axes and stick marks are reset here or
    // they would stay on.
    padButtonsHeld.fill(false);
    padAxes.fill(0.0f);
    stickPushed = glm::ivec2(0);
}

void Input::setPadButton(PadButton button, bool down) {
    report({.kind = down ? InputEvent::Kind::PadButtonDown : InputEvent::Kind::PadButtonUp,
            .button = button});
    if (down && !padButtonsHeld[index(button)]) {
        padButtonsPressed[index(button)] = true;
        // No Back event is reported for this, since delivering the button event sets the flag
        // again.
        if (button == PadButton::B) backThisFrame = true;
    }
    padButtonsHeld[index(button)] = down;
    if (down) lastUsed = InputDevice::Pad;
}

void Input::setPadAxis(PadAxis axis, float value) {
    report({.kind = InputEvent::Kind::PadAxisMoved, .axis = axis, .value = value});
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // A trigger stays in 0 to 1, a stick in -1 to 1. NaN would pass through clamp unchanged, so a
    // value that is not finite counts as centred.
    value = std::isfinite(value) ? std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f) : 0.0f;
    padAxes[index(axis)] = value;
    if (std::abs(value) >= StickNudgeOuter) lastUsed = InputDevice::Pad;
    if (axis == PadAxis::LeftX || axis == PadAxis::LeftY) nudgeFromStick(axis, value);
}

void Input::nudgeFromStick(PadAxis axis, float value) {
    const bool alongX = axis == PadAxis::LeftX;
    int& pushed = alongX ? stickPushed.x : stickPushed.y;
    const int side = value >= StickNudgeOuter ? 1 : value <= -StickNudgeOuter ? -1 : 0;
    // For the values 0.7, 0.5, 0.65, 0.2, 0.7 only the first and last step: 0.5 and 0.65 leave
    // pushed at 1, and 0.2 clears it. A jump from 0.7 to -0.8 steps the other way without resting
    // in the middle.
    if (side != 0 && side != pushed) {
        const PadButton direction = alongX ? (side > 0 ? PadButton::DpadRight : PadButton::DpadLeft)
                                           : (side > 0 ? PadButton::DpadDown : PadButton::DpadUp);
        stickNudges[index(direction)] = true;
        pushed = side;
    } else if (std::abs(value) < StickNudgeInner) {
        pushed = 0;
    }
}

void Input::setScreenInsets(const ScreenInsets& hidden) {
    if (hidden == insets) return;
    report({.kind = InputEvent::Kind::ScreenInsets, .insets = hidden});
    insets = hidden;
}

void Input::turnDevice(glm::vec2 degrees) {
    report({.kind = InputEvent::Kind::DeviceTurn, .motion = degrees});
    turnThisFrame += degrees;
}

void Input::deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchDown:
            touchDown(event.id, event.position);
            break;
        case Kind::TouchMove:
            touchMove(event.id, event.position);
            break;
        case Kind::TouchUp:
            touchUp(event.id, event.position);
            break;
        case Kind::CancelTouches:
            cancelTouches();
            break;
        case Kind::MouseDown:
            mouseDown(event.position);
            break;
        case Kind::MouseMove:
            mouseMove(event.position, event.motion);
            break;
        case Kind::MouseUp:
            mouseUp(event.position);
            break;
        case Kind::Back:
            pressBack();
            break;
        case Kind::FocusLost:
            loseFocus();
            break;
        case Kind::ScreenSize:
            setScreenSize(event.size);
            break;
        case Kind::KeyDown:
            // Already an action, so the bindings are not consulted and the key name and shift
            // state stay as they are.
            setKey(event.key, true);
            break;
        case Kind::KeyUp:
            setKey(event.key, false);
            break;
        case Kind::DeviceTurn:
            turnDevice(event.motion);
            break;
        case Kind::PadConnected:
            connectPad();
            break;
        case Kind::PadDisconnected:
            disconnectPad();
            break;
        case Kind::PadButtonDown:
        case Kind::PadButtonUp:
            setPadButton(event.button, event.kind == Kind::PadButtonDown);
            break;
        case Kind::PadAxisMoved:
            setPadAxis(event.axis, event.value);
            break;
        case Kind::ScreenInsets:
            setScreenInsets(event.insets);
            break;
    }
}

void Input::endFrame() {
    fingers.advance();
    mouseButton.advance();
    motionThisFrame = glm::vec2{0.0f};
    turnThisFrame = glm::vec2{0.0f};
    fedSinceFrame = 0;
    // The held arrays, padAxes and stickPushed are left alone, so a key or stick kept down does
    // not count as pressed anew in the next frame.
    keysPressed.fill(false);
    padButtonsPressed.fill(false);
    stickNudges.fill(false);
    padLostSinceFrame = false;
    keyNamePressed.reset();
    backThisFrame = false;
    focusLostSinceFrame = false;
}

}  // namespace mg
