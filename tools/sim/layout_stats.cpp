/*
 * Folds mission results into one record per profile and layout. gatherStats first gives each
 * record its layout number, countdown and health floor, so that layouts without runs are described
 * too, then sums up the results and finally divides the sums by the wins.
 */
#include "sim/layout_stats.hpp"

#include "mission/game_manager.hpp"

namespace mg::sim {

// A countdown of 60 s with a mean win at 15 s leaves 1 - 15 / 60 = 0.75.
double LayoutStats::countdownLeft() const {
    if (countdown <= 0 || wins == 0) return 0.0;
    return 1.0 - meanSeconds / countdown;
}

StatsTable gatherStats(std::span<const MissionResult> results, int profileCount, int layoutCount) {
    StatsTable table(static_cast<std::size_t>(profileCount),
                     std::vector<LayoutStats>(static_cast<std::size_t>(layoutCount)));
    for (auto& row : table)
        for (int layout = 1; layout <= layoutCount; ++layout) {
            LayoutStats& stats = row[static_cast<std::size_t>(layout - 1)];
            stats.layout = layout;
            stats.countdown = GameManager::countdownOfLayout(layout);
            stats.healthFloor = GameManager::healthFloorOfLayout(layout);
        }
    for (const MissionResult& result : results) {
        // Such a result would index outside the table, so it is dropped and not even counted as a
        // run.
        if (result.profile < 0 || result.profile >= profileCount || result.layout < 1 ||
            result.layout > layoutCount)
            continue;
        LayoutStats& stats = table[static_cast<std::size_t>(result.profile)]
                                  [static_cast<std::size_t>(result.layout - 1)];
        ++stats.runs;
        // A loss goes into exactly one counter, with an unknown or empty reason under unfinished,
        // so wins and the four counters add up to runs.
        if (!result.won) {
            if (result.reason == "time")
                ++stats.timeOuts;
            else if (result.reason == "health-floor")
                ++stats.floorFalls;
            else if (result.reason == "dead")
                ++stats.deaths;
            else
                ++stats.unfinished;
            continue;
        }
        ++stats.wins;
        // Until the last pass below, the mean fields hold plain sums.
        stats.meanSeconds += result.seconds;
        stats.meanHealth += result.health;
        stats.meanPoints += result.points;
        stats.meanGold += result.gold;
        stats.meanSp += result.sp;
        stats.meanHeadShots += result.headShots;
    }
    for (auto& row : table)
        for (LayoutStats& stats : row) {
            if (stats.wins == 0) continue;
            const double wins = stats.wins;
            stats.meanSeconds /= wins;
            stats.meanHealth /= wins;
            stats.meanPoints /= wins;
            stats.meanGold /= wins;
            stats.meanSp /= wins;
            stats.meanHeadShots /= wins;
        }
    return table;
}

}  // namespace mg::sim
