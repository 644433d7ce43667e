#pragma once
#include "player_data/save_state.hpp"
#include "player_data/setting_ranges.hpp"

namespace mg {

// A float setting as the game may use it: value when it is finite and within range (what
// its slider can give), else fallback. A damaged or edited record, or a slider report no
// slider could make, never reaches the audio, the look or the movement.
float settingOrDefault(float value, SettingRange range, float fallback);

// Every float field of state that is not finite or lies outside its slider's range takes
// the record's default. The save manager runs it on every record it loads and before every
// store, so that neither the game nor the stored record ever holds such a value.
void replaceUncheckedSettings(SaveState& state);

}  // namespace mg
