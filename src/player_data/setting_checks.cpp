#include "player_data/setting_checks.hpp"

#include <cmath>

#include "player_data/save_state.hpp"

namespace mg {

float settingOrDefault(float value, SettingRange range, float fallback) {
    return std::isfinite(value) && range.contains(value) ? value : fallback;
}

void replaceUncheckedSettings(SaveState& state) {
    const SaveState defaults;
    state.soundFxVolume =
        settingOrDefault(state.soundFxVolume, settingRanges::soundFxVolume, defaults.soundFxVolume);
    state.backgroundVolume = settingOrDefault(
        state.backgroundVolume, settingRanges::backgroundVolume, defaults.backgroundVolume);
    state.controlSensitivity = settingOrDefault(
        state.controlSensitivity, settingRanges::controlSensitivity, defaults.controlSensitivity);
    state.sprintSpeed =
        settingOrDefault(state.sprintSpeed, settingRanges::sprintSpeed, defaults.sprintSpeed);
}

}  // namespace mg
