/*
 * Plugs a virtual game controller into SDL and drives its buttons and axes. hold and setAxis write
 * a state that stays until changed, while press is a tap spread over polls: the button goes down
 * at once and comes up in the next afterPoll. A press of a button whose last tap is still unseen
 * waits in deferred. The taps therefore need afterPoll to be called after each poll of the input.
 */
#include "frontend/virtual_pad.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace mg {
namespace {

// The controller layer's own button and axis numbers, in which a virtual controller is
// laid out.
SDL_GameControllerButton libraryButton(PadButton button) {
    // The value of a PadButton is the index here, so the order must follow that enum's.
    static constexpr SDL_GameControllerButton Buttons[PadButtonCount] = {
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    return Buttons[static_cast<int>(button)];
}

SDL_GameControllerAxis libraryAxis(PadAxis axis) {
    static constexpr SDL_GameControllerAxis Axes[PadAxisCount] = {
        SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
        SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
        SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
    return Axes[static_cast<int>(axis)];
}

// A raw joystick axis runs over the whole 16 bits; the controller layer reads a trigger's
// bottom half as released.
Sint16 rawAxis(PadAxis axis, float value) {
    // A trigger maps 0 to -32768 and 1 to 32767, with 0.5 landing at 0; a stick maps -1 to -32767
    // and 1 to 32767. Clamping first keeps the cast within 16 bits.
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    const float raw = trigger ? -32768.0f + std::clamp(value, 0.0f, 1.0f) * 65535.0f
                              : std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    return static_cast<Sint16>(raw);
}

}  // namespace

VirtualPad::~VirtualPad() {
    if (plugged()) detach();
}

void VirtualPad::needPlugged() const {
    if (!plugged()) throw std::runtime_error("no pad is plugged in");
}

void VirtualPad::plug() {
    if (plugged()) return;
    // With as many axes and buttons as the controller layer numbers, its enum values serve
    // directly as the joystick's indices.
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    joystick = SDL_JoystickOpen(device);
    if (!joystick) {
        // Without this, a pad that could not be opened would stay attached with nothing holding
        // it.
        SDL_JoystickDetachVirtual(device);
        throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    }
    // Released triggers rest at the bottom of their travel.
    setAxis(PadAxis::LeftTrigger, 0.0f);
    setAxis(PadAxis::RightTrigger, 0.0f);
}

void VirtualPad::unplug() {
    needPlugged();
    detach();
}

void VirtualPad::detach() noexcept {
    // The id is read while the joystick is still open. Device indices shift as devices come and
    // go, so the loop below finds the pad by this id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    pressed.clear();
    releasing.clear();
    deferred.clear();
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
}

void VirtualPad::hold(PadButton button, bool down) {
    needPlugged();
    SDL_JoystickSetVirtualButton(joystick, libraryButton(button), down ? 1 : 0);
}

void VirtualPad::press(PadButton button) {
    // Let go and pressed again before a poll, the button would show no change at all: the
    // new press waits for the poll that sees it go up.
    if (awaited(pressed, button) || awaited(releasing, button)) {
        // Detaching empties both lists, so a button found in them means a pad is plugged in;
        // otherwise hold makes that check.
        deferred.push_back(button);
        return;
    }
    hold(button, true);
    pressed.push_back(button);
}

void VirtualPad::setAxis(PadAxis axis, float value) {
    needPlugged();
    SDL_JoystickSetVirtualAxis(joystick, libraryAxis(axis), rawAxis(axis, value));
}

// Pressing one button twice before a poll shows the order: the first call lets it go and leaves
// the second press deferred, the next call finds releasing empty and puts it down again, and the
// one after lets it go.
void VirtualPad::afterPoll() {
    if (!plugged()) return;
    releasing = std::exchange(pressed, {});
    for (PadButton button : releasing) hold(button, false);
    // The list is taken out before the loop, since presses that must wait longer are appended to
    // deferred on the way.
    for (PadButton button : std::exchange(deferred, {})) {
        if (awaited(releasing, button)) {
            deferred.push_back(button);
            continue;
        }
        hold(button, true);
        pressed.push_back(button);
    }
}

bool VirtualPad::awaited(const std::vector<PadButton>& buttons, PadButton button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace mg
