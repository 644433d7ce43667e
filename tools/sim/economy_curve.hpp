#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/layout_stats.hpp"
#include "sim/store_prices.hpp"

namespace mg::sim {

// The expected earnings of one hand over a campaign: levels 1 to 30 in order, each played
// again until it is won (1 / win rate missions), then levels above 30 on layouts drawn at
// random. A level no run of this hand won blocks the campaign there; the hand then replays
// the levels it has won. Missions count every attempt, lost or won.
struct EconomyCurve {
    // Totals after m missions, m = 0 to the horizon.
    std::vector<double> experience, gold, sp;
    // Missions after which level n (1 to 30) is first won; nullopt when never.
    std::vector<std::optional<int>> levelWonAt;
    int blockedAt = 0;  // the level it cannot pass; 0 when none

    int horizon() const { return static_cast<int>(experience.size()) - 1; }
    // The first mission count whose totals reach the amounts; nullopt beyond the horizon.
    std::optional<int> missionsToEarn(double goldNeeded, double spNeeded) const;
    // The first mission count after which the experience exceeds this.
    std::optional<int> missionsToExceed(double experienceNeeded) const;
};

EconomyCurve campaignCurve(std::span<const LayoutStats> layouts, int horizon);

// When the hand can first own each weapon: saving for it alone, and buying the store's
// weapons of its currency one after another in catalogue order. The starting rifle is
// owned from the start; the level-8 prize counts from the level's win when that is sooner,
// and is then not bought.
struct WeaponReach {
    WeaponPrice price;
    std::optional<int> alone, inOrder;
    bool prize = false;  // owned from the level-8 win before it could be bought
};

std::vector<WeaponReach> weaponReach(const EconomyCurve& curve,
                                     std::span<const WeaponPrice> prices);

// When the hand reaches player level n, n = 1 to levels.
std::vector<std::optional<int>> playerLevelReach(const EconomyCurve& curve, int levels);

}  // namespace mg::sim
