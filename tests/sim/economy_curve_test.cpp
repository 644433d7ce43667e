/*
 * Feeds hand-made layout statistics to campaignCurve and checks the running totals it returns,
 * indexed by missions played. playerLevelReach and weaponReach then search that curve for the
 * first mission count at which a total is high enough. The inputs are small enough to follow by
 * hand.
 */
#include <gtest/gtest.h>

#include "sim/economy_curve.hpp"

namespace mg::sim {
namespace {

// Runs are fixed at 10, so a win rate should be a whole number of tenths. Gold and SP follow from
// the points: 480 gives 40 and 12.
LayoutStats won(int number, double winRate, double points) {
    LayoutStats stats;
    stats.layout = number;
    stats.runs = 10;
    stats.wins = static_cast<int>(winRate * 10);
    stats.meanPoints = points;
    stats.meanGold = points / 12;
    stats.meanSp = points / 40;
    return stats;
}

TEST(EconomyCurve, EachLevelTakesOneMissionPerWinAndThenTheSteadyRate) {
    // Level 1 always won, level 2 won half the time: 1 + 2 missions for the campaign, then
    // 720 + 480 points over 3 missions, 400 a mission.
    const LayoutStats layouts[] = {won(1, 1.0, 720), won(2, 0.5, 480)};
    const EconomyCurve curve = campaignCurve(layouts, 10);
    // Zero means that no level blocks; otherwise it is the level's number, counted from 1, while
    // levelWonAt is indexed from 0.
    EXPECT_EQ(curve.blockedAt, 0);
    EXPECT_EQ(curve.levelWonAt[0], 1);
    EXPECT_EQ(curve.levelWonAt[1], 3);
    EXPECT_DOUBLE_EQ(curve.experience[1], 720);
    EXPECT_DOUBLE_EQ(curve.experience[2], 720) << "the lost attempt earns nothing";
    EXPECT_DOUBLE_EQ(curve.experience[3], 1200);
    EXPECT_DOUBLE_EQ(curve.experience[5], 2000);
    EXPECT_DOUBLE_EQ(curve.gold[3], 100);
    // Player level 1 needs more than 640, level 2 more than 1620, level 3 more than 2940.
    const auto levels = playerLevelReach(curve, 3);
    // 720 passes 640 after mission 1. Mission 4 stands at 1600 and mission 5 at 2000, so 1620
    // falls at 5; likewise 2800 at 7 and 3200 at 8 for 2940.
    EXPECT_EQ(levels[0], 1);
    EXPECT_EQ(levels[1], 5);
    EXPECT_EQ(levels[2], 8);
}

TEST(EconomyCurve, AnUnwonLevelBlocksTheCampaignWhichReplaysTheLevelsBefore) {
    // Level 3 could be won but lies behind the block, so its 999 points must not show up in the
    // totals.
    const LayoutStats layouts[] = {won(1, 1.0, 480), won(2, 0.0, 0), won(3, 1.0, 999)};
    const EconomyCurve curve = campaignCurve(layouts, 4);
    EXPECT_EQ(curve.blockedAt, 2);
    EXPECT_FALSE(curve.levelWonAt[1].has_value());
    EXPECT_DOUBLE_EQ(curve.experience[4], 4 * 480.0);
}

TEST(EconomyCurve, WeaponsSavedForAloneOrBoughtInOrderPerCurrency) {
    // 480 points a mission: 40 gold and 12 SP.
    const LayoutStats layouts[] = {won(1, 1.0, 480)};
    const EconomyCurve curve = campaignCurve(layouts, 100);
    const WeaponPrice prices[] = {
        {0, "free", 0, 0}, {1, "a", 100, 0}, {2, "b", 200, 0},    {3, "c", 0, 0},
        {4, "d", 0, 0},    {5, "e", 0, 0},   {6, "prize", 0, 60}, {7, "sniper", 0, 120},
    };
    struct Expected {
        std::optional<int> alone, inOrder;
    };
    // Alone, 100 gold at 40 a mission takes 2.5 missions, so 3. In order, b waits for a: 300 / 40
    // gives 8. SP is saved separately: 60 / 12 = 5, then 180 / 12 = 15.
    const Expected expected[] = {{0, 0}, {3, 3}, {5, 8}, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 15}};
    const auto reach = weaponReach(curve, prices);
    ASSERT_EQ(reach.size(), std::size(expected));
    for (std::size_t i = 0; i < reach.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reach[i].alone, expected[i].alone);
        EXPECT_EQ(reach[i].inOrder, expected[i].inOrder);
    }
    EXPECT_FALSE(reach[6].prize) << "with no level 8 played the prize is bought";
}

}  // namespace
}  // namespace mg::sim
