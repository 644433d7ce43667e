/*
 * Runs findOutliers over a small made-up table of results and weapon distances, placed so that
 * values sit on or just beside the default limits. The first test pins the full list, its order
 * and its texts; the others take away the competent profile or move the limits and look only at
 * the kinds found.
 */
#include <gtest/gtest.h>

#include "sim/outlier_rules.hpp"

namespace mg::sim {
namespace {

// A countdown of 0 stands for a layout without one, so layouts 1 and 2 never count as generous.
LayoutStats layout(int number, int runs, int wins, int countdown = 0, double seconds = 10.0) {
    LayoutStats stats;
    stats.layout = number;
    stats.runs = runs;
    stats.wins = wins;
    stats.countdown = countdown;
    stats.meanSeconds = seconds;
    return stats;
}

// Both distances get the same value, so these tests do not show which of the two the rule reads.
WeaponReach weapon(int index, std::optional<int> alone) {
    return {{index, "枪" + std::to_string(index + 1), 100 * index, 0}, alone, alone, false};
}

// Two hands, the competent one second, over four made-up layouts and three weapons.
struct MadeUp {
    // These are row numbers in both table and weapons, so the two must list the hands in the same
    // order.
    static constexpr int Novice = 0, Competent = 1;
    // The novice never wins layout 27. Its default 10 s of 800 s would leave 98.75% of the
    // countdown, and must not be reported because there was no win.
    StatsTable table{
        {layout(1, 5, 0), layout(2, 10, 5), layout(18, 5, 5, 80, 17.0), layout(27, 4, 0, 800)},
        {layout(1, 5, 2), layout(2, 10, 5), layout(18, 5, 5, 80, 16.0),
         layout(27, 4, 1, 800, 700.0)},
    };
    std::vector<std::vector<WeaponReach>> weapons{
        {weapon(0, 0), weapon(1, 40), weapon(2, std::nullopt)},
        {weapon(0, 0), weapon(1, 41), weapon(2, 12)},
    };
};

TEST(OutlierRules, FlagHardLayoutsGenerousCountdownsAndFarWeapons) {
    const MadeUp data;
    const auto found = findOutliers(data.table, MadeUp::Competent, data.weapons);
    struct Expected {
        Outlier::Kind kind;
        int profile, subject;
        std::string detail;
    };
    // Compared position by position, so the order is part of the contract: hard layouts, then
    // countdowns, then weapons. Subjects are layout numbers for the first two kinds and weapon
    // indexes, from 0, for the last.
    const Expected expected[] = {
        // 3 of 5 lost is more than half; 5 of 10 is not. The novice's losses do not count.
        {Outlier::Kind::HardLayout, MadeUp::Competent, 1, "lost 60% of 5 runs"},
        // 16 s of 80 s leaves exactly 80%; the novice's 17 s leaves less.
        {Outlier::Kind::HardLayout, MadeUp::Competent, 27, "lost 75% of 4 runs"},
        {Outlier::Kind::GenerousCountdown, MadeUp::Competent, 18,
         "won in 16 s of 80 s: 80% of the countdown left"},
        // 40 missions is within reach, 41 is not, and a price never earned is flagged too.
        {Outlier::Kind::FarWeapon, MadeUp::Novice, 2, "out of reach"},
        {Outlier::Kind::FarWeapon, MadeUp::Competent, 1, "41 missions away"},
    };
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].kind, expected[i].kind);
        EXPECT_EQ(found[i].profile, expected[i].profile);
        EXPECT_EQ(found[i].subject, expected[i].subject);
        EXPECT_EQ(found[i].detail, expected[i].detail);
    }
}

TEST(OutlierRules, WithoutTheCompetentHandNoLayoutIsTooHard) {
    const MadeUp data;
    // -1 stands for no competent profile. The hard-layout rule then has nobody to judge by,
    // although the novice loses every run of layouts 1 and 27.
    for (const Outlier& outlier : findOutliers(data.table, -1, data.weapons))
        EXPECT_NE(outlier.kind, Outlier::Kind::HardLayout) << outlier.subject;
}

TEST(OutlierRules, LimitsCanBeMovedPerRule) {
    const MadeUp data;
    // Two limits are tightened and one is loosened. The novice's 17 s of 80 s leaves 78.75%, now
    // enough to be flagged, while 41 missions is now within reach.
    const OutlierLimits strict{
        .mostLostShare = 0.4, .mostCountdownLeft = 0.75, .mostMissionsToWeapon = 50};
    int hard = 0, countdowns = 0, weapons = 0;
    for (const Outlier& outlier : findOutliers(data.table, MadeUp::Competent, data.weapons, strict))
        switch (outlier.kind) {
            case Outlier::Kind::HardLayout:
                ++hard;
                break;
            case Outlier::Kind::GenerousCountdown:
                ++countdowns;
                break;
            case Outlier::Kind::FarWeapon:
                ++weapons;
                break;
        }
    EXPECT_EQ(hard, 3) << "layouts 1, 2 and 27 lose more than 40%";
    EXPECT_EQ(countdowns, 2) << "both hands leave 75% or more of layout 18's countdown";
    EXPECT_EQ(weapons, 1) << "only the weapon never earned is beyond 50 missions";
}

}  // namespace
}  // namespace mg::sim
