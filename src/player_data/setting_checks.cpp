/*
 * Walks a table that pairs float members of the record with their slider ranges, and swaps a value
 * that fails the check for the same member of a default-built record.
 */
#include "player_data/setting_checks.hpp"

#include <array>
#include <cmath>

namespace mg {

namespace {

struct CheckedSetting {
    float SaveState::*field;
    SettingRange range;
};

// One entry per float field of the save record.
constexpr std::array<CheckedSetting, 4> checkedSettings{{
    {&SaveState::soundFxVolume, settingRanges::soundFxVolume},
    {&SaveState::backgroundVolume, settingRanges::backgroundVolume},
    {&SaveState::controlSensitivity, settingRanges::controlSensitivity},
    {&SaveState::sprintSpeed, settingRanges::sprintSpeed},
}};

}  // namespace

float settingOrDefault(float value, SettingRange range, float fallback) {
    // NaN and the infinities fall back. The range ends pass, so a sprintSpeed of 12 stays while
    // 12.5 becomes 7.5.
    return std::isfinite(value) && range.contains(value) ? value : fallback;
}

void replaceUncheckedSettings(SaveState& state) {
    const SaveState defaults;
    for (const CheckedSetting& s : checkedSettings)
        state.*s.field = settingOrDefault(state.*s.field, s.range, defaults.*s.field);
}

}  // namespace mg
