#pragma once
#include "player_data/setting_ranges.hpp"

namespace mg {

struct SaveState;

// value when it is finite and inside range, else fallback.
float settingOrDefault(float value, SettingRange range, float fallback);

// Every float setting of state that is not finite or lies outside its slider's range goes
// back to its default.
void replaceUncheckedSettings(SaveState& state);

}  // namespace mg
