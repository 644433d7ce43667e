/*
 * Plays a pulse on the first haptic device that passes rumble set-up, and turns to the open game
 * controllers when there is no such device or it refuses the pulse. The device is chosen once, in
 * the constructor.
 */
#include "frontend/sdl_haptics.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace mg {

SdlHaptics::SdlHaptics() {
    initialised = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!initialised) return;
    for (int i = 0; i < SDL_NumHaptics() && !device; ++i) {
        device = SDL_HapticOpen(i);
        // A device that opens but cannot rumble is closed and forgotten, so the loop goes on to
        // the next.
        if (device && SDL_HapticRumbleInit(device) != 0) {
            SDL_HapticClose(device);
            device = nullptr;
        }
    }
}

SdlHaptics::~SdlHaptics() {
    if (device) SDL_HapticClose(device);
    // SDL counts subsystem starts, so only a start that succeeded is given back, after the device
    // has closed.
    if (initialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::vibrate(Pulse pulse) {
    const float strength = std::clamp(pulse.strength, 0.0f, 1.0f);
    const auto length = static_cast<Uint32>(std::max(pulse.milliseconds, 0));
    if (device && SDL_HapticRumblePlay(device, strength, length) == 0) return true;
    return controllerRumble({strength, pulse.milliseconds});
}

bool SdlHaptics::controllerRumble(Pulse pulse) const {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
    // vibrate has already clamped the strength: 0.5 gives 32767 and 1 gives 65535.
    const auto motor = static_cast<Uint16>(pulse.strength * 0xffff);
    bool played = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Only a controller already open: opening one is the controls' business.
        SDL_GameController* controller =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (controller && SDL_GameControllerRumble(controller, motor, motor,
                                                   static_cast<Uint32>(pulse.milliseconds)) == 0)
            played = true;
    }
    return played;
}

}  // namespace mg
