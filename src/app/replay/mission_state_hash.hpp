#pragma once
#include "app/replay/replay_file.hpp"

namespace mg {

class Engine;
class PreferenceStore;

// The hash of a mission's state as it stands between two frames: the player (pose and
// health), every enemy in scene order (pose, health, whether dead) and the counters (the
// mission controller's counts, flags and countdown, the clock, and every stored value).
StateHash missionStateHash(const Engine& engine, const PreferenceStore& store);

// What differs between two hashes, in words: "the player, the enemies".
std::string describeDifference(const StateHash& recorded, const StateHash& replayed);

}  // namespace mg
