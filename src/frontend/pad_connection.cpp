/*
 * Follows SDL's controller events and passes those of a single open pad on to Input. translate()
 * is the entry point: arrivals lead to open(), the loss of the current pad leads to close(), which
 * looks for a successor, and buttons and axes are mapped to the game's own enums. The pair pad and
 * padId says which device is being listened to, and events from others are consumed without
 * effect.
 */
#include "frontend/pad_connection.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/input/input.hpp"

namespace mg {
namespace {

// Empty for a button the game has no use for, which translate() then drops.
std::optional<PadButton> padButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;  // the guide button belongs to the system
    }
}

std::optional<PadAxis> padAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

PadConnection::PadConnection() {
    // A pad keeps playing while another window has the focus only if the player wants it;
    // the game stops anyway when its window loses the focus.
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// The pad is closed while the controller layer still runs, and the layer is shut down only if its
// start succeeded.
PadConnection::~PadConnection() {
    if (pad) SDL_GameControllerClose(pad);
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Does nothing while a pad is held, so a second arrival cannot displace the first. The input hears
// of a pad only once it has really opened.
void PadConnection::open(int deviceIndex, Input& input) {
    if (pad || !SDL_IsGameController(deviceIndex)) return;
    pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    // Later events name a pad by this instance id, not by the device index, which can shift as
    // devices come and go.
    padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    input.connectPad();
}

// Requires an open pad. The pad must be cleared before the search, as open() refuses while one is
// set; the input therefore sees the departure before any new arrival.
void PadConnection::close(Input& input) {
    SDL_GameControllerClose(pad);
    pad = nullptr;
    padId = -1;
    input.disconnectPad();
    // Another pad still plugged in takes over.
    for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i) open(i, input);
}

// True means the event was a controller event, even if it changed nothing.
bool PadConnection::translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an arrival `which` is a device index, as open() expects; in the other controller
            // events it is an instance id.
            open(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad && event.cdevice.which == padId) close(input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = padButton(event.cbutton.button);
                button && pad && event.cbutton.which == padId)
                input.setPadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = padAxis(event.caxis.axis);
                axis && pad && event.caxis.which == padId)
                input.setPadAxis(*axis, static_cast<float>(event.caxis.value) / 32767.0f);
            return true;
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default:
            return false;
    }
}

}  // namespace mg
