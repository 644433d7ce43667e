#pragma once
#include <cstdint>
#include <filesystem>

#include "sim/mission_result.hpp"

namespace mg {
struct AutoplaySkill;
}

namespace mg::sim {

// One mission to play: a layout (levels 1 to 30 play their own layout), a hand and a seed.
struct MissionPlan {
    int layout = 1;
    int profile = 0;
    std::uint32_t seed = 1;
};

// Plays the mission headless in this process, the bot at the controls with that skill,
// on a fresh store in dataDir holding the campaign loadout of the level. The game keeps
// class-wide state (the bound store, the singletons), so one process plays one mission.
MissionResult playMission(const MissionPlan& plan, const AutoplaySkill& skill,
                          const std::filesystem::path& dataDir);

}  // namespace mg::sim
