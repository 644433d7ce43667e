/*
 * Compares the simulated figures with three limits and collects what goes past them, each with a
 * detail text ready to print. findOutliers runs the rules one after another on a shared list, so
 * hard layouts come first, then generous countdowns, then far weapons, the last two in profile
 * order.
 */
#include "sim/outlier_rules.hpp"

#include <cmath>
#include <cstdio>

namespace mg::sim {

namespace {

// Rounds to a whole percent, so a share of 0.504 reads 50% although it is over a limit of 0.5.
std::string percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.0))) + "%";
}

void findHardLayouts(std::span<const LayoutStats> layouts, int profile, const OutlierLimits& limits,
                     std::vector<Outlier>& found) {
    for (const LayoutStats& layout : layouts) {
        // Without runs the win rate is 0, which would look like a layout lost every time.
        if (layout.runs == 0) continue;
        const double lost = 1.0 - layout.winRate();
        // The limit itself is still accepted: at 0.5, 10 lost of 20 runs pass and 11 are reported.
        if (lost > limits.mostLostShare)
            found.push_back(
                {Outlier::Kind::HardLayout, profile, layout.layout,
                 "lost " + percent(lost) + " of " + std::to_string(layout.runs) + " runs"});
    }
}

void findGenerousCountdowns(std::span<const LayoutStats> layouts, int profile,
                            const OutlierLimits& limits, std::vector<Outlier>& found) {
    for (const LayoutStats& layout : layouts) {
        // countdownLeft returns 0 for these, which a limit of 0 would otherwise report.
        if (layout.countdown <= 0 || layout.wins == 0) continue;
        // Here the limit itself is reported. At 0.8, a mean win at 10 s of 60 s leaves 0.83 and is
        // listed; one at 15 s leaves 0.75 and is not.
        if (layout.countdownLeft() >= limits.mostCountdownLeft) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "won in %.0f s of %d s: %s of the countdown left",
                          layout.meanSeconds, layout.countdown,
                          percent(layout.countdownLeft()).c_str());
            found.push_back({Outlier::Kind::GenerousCountdown, profile, layout.layout, detail});
        }
    }
}

void findFarWeapons(std::span<const WeaponReach> weapons, int profile, const OutlierLimits& limits,
                    std::vector<Outlier>& found) {
    for (const WeaponReach& weapon : weapons) {
        // Judges saving for the weapon alone, not inOrder. No value means that the curve's horizon
        // came first, and that is reported too.
        if (weapon.alone && *weapon.alone <= limits.mostMissionsToWeapon) continue;
        found.push_back(
            {Outlier::Kind::FarWeapon, profile, weapon.price.index,
             weapon.alone ? std::to_string(*weapon.alone) + " missions away" : "out of reach"});
    }
}

}  // namespace

std::vector<Outlier> findOutliers(const StatsTable& table, int competentProfile,
                                  std::span<const std::vector<WeaponReach>> reach,
                                  const OutlierLimits& limits) {
    std::vector<Outlier> found;
    // An index outside the table, such as -1, leaves out the hard-layout rule alone.
    if (competentProfile >= 0 && competentProfile < static_cast<int>(table.size()))
        findHardLayouts(table[static_cast<std::size_t>(competentProfile)], competentProfile, limits,
                        found);
    for (std::size_t profile = 0; profile < table.size(); ++profile)
        findGenerousCountdowns(table[profile], static_cast<int>(profile), limits, found);
    for (std::size_t profile = 0; profile < reach.size(); ++profile)
        findFarWeapons(reach[profile], static_cast<int>(profile), limits, found);
    return found;
}

}  // namespace mg::sim
