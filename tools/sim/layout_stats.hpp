#pragma once
#include <span>
#include <vector>

#include "sim/mission_result.hpp"

namespace mg::sim {

// One layout as one hand played it, over all its runs. The means are over the won runs
// (a lost mission credits nothing); they are 0 when no run was won.
struct LayoutStats {
    int layout = 0;
    int runs = 0;
    int wins = 0;
    int countdown = 0;         // seconds; 0 for a layout without one
    float healthFloor = 0.0f;  // the mission fails at or below this health
    double meanSeconds = 0.0;  // game time to the winning kill
    double meanHealth = 0.0;   // hit points left at the win
    double meanPoints = 0.0;   // also the experience gained
    double meanGold = 0.0;
    double meanSp = 0.0;
    double meanHeadShots = 0.0;
    int timeOuts = 0, floorFalls = 0, deaths = 0, unfinished = 0;  // the losses by reason

    double winRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
    // Share of the countdown left at the mean win; 0 for an untimed or never won layout.
    double countdownLeft() const;
};

// Layouts 1 to layoutCount for each profile: table[profile][layout - 1].
using StatsTable = std::vector<std::vector<LayoutStats>>;

StatsTable gatherStats(std::span<const MissionResult> results, int profileCount, int layoutCount);

}  // namespace mg::sim
