#pragma once
#include <SDL_haptic.h>

#include "platform/services/haptics.hpp"

namespace mg {

// Vibration through SDL: the system's first device that can rumble (on a phone, its
// vibrator), else the rumble of a game controller someone has opened. With neither, a
// pulse does nothing.
class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool vibrate(Pulse pulse) override;

private:
    bool controllerRumble(Pulse pulse) const;

    bool initialised = false;
    SDL_Haptic* device = nullptr;
};

}  // namespace mg
