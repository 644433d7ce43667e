#pragma once
#include <vector>

#include "sim/economy_curve.hpp"
#include "sim/layout_stats.hpp"
#include "sim/outlier_rules.hpp"
#include "sim/sim_options.hpp"
#include "sim/skill_profiles.hpp"
#include "sim/store_prices.hpp"

namespace mg::sim {

// Everything the report shows: the hands played, their results per layout, their
// economy curves and what stands out.
struct Simulation {
    SimOptions options;
    std::vector<SkillProfile> profiles;
    StatsTable stats;  // [profile][layout - 1]
    std::vector<EconomyCurve> curves;
    std::vector<std::vector<WeaponReach>> weapons;
    std::vector<std::vector<std::optional<int>>> playerLevels;
    std::vector<WeaponPrice> weaponPrices;
    std::vector<GadgetPrice> gadgetPrices;
    std::vector<Outlier> outliers;
    int competentProfile = -1;  // -1 when that hand was not played
    int missions = 0;           // played in all
    int brokenRuns = 0;         // runs whose process gave no result
    double wallSeconds = 0.0;
};

inline constexpr int EconomyHorizon = 1000;  // missions
inline constexpr int PlayerLevelsShown = 20;

// Plays every layout with every hand, options.runs times each, in child processes.
Simulation simulate(const SimOptions& options);

}  // namespace mg::sim
