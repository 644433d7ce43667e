#pragma once
#include <span>
#include <string>
#include <vector>

#include "sim/economy_curve.hpp"
#include "sim/layout_stats.hpp"

namespace mg::sim {

// Where the balance looks wrong enough to deserve a designer's eye.
struct OutlierLimits {
    double mostLostShare = 0.5;      // a layout the competent hand loses more often than this
    double mostCountdownLeft = 0.8;  // a countdown with this much left at the mean win
    int mostMissionsToWeapon = 40;   // a weapon further away than this
};

struct Outlier {
    enum class Kind { HardLayout, GenerousCountdown, FarWeapon };
    Kind kind;
    int profile;  // index of the hand it was seen with
    int subject;  // the layout, or the weapon index
    std::string detail;
};

// Hard layouts are judged with the competent hand alone; countdowns and weapons with
// every hand. reach[profile] holds the weapons of that hand's economy curve.
std::vector<Outlier> findOutliers(const StatsTable& table, int competentProfile,
                                  std::span<const std::vector<WeaponReach>> reach,
                                  const OutlierLimits& limits = {});

}  // namespace mg::sim
