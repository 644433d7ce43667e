/*
 * Holds the Chinese mission briefings to the numbers the game plays by. One test walks all thirty
 * layouts and compares enemy count, countdown and health floor with GameManager or a table kept
 * here; the other looks for enemy counts written out in words. Texts are searched for exact
 * phrases, so rewording a briefing means changing the phrases here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/world/level_descriptions.hpp"
#include "mission/game_manager.hpp"

namespace mg {
namespace {

// A plain substring search: a bare 10 would also be found in 110, so callers put the colour tags
// around a number to match it whole.
bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every briefing tells the player what the mission holds them to: the enemies to kill, and
// the countdown or the health floor where the layout has one.
TEST(LevelDescriptions, EachLayoutsBriefingStatesItsObjective) {
    struct Rule {
        int layout, seconds, floor;
    };
    // Zero means the layout has no such rule, and layouts not listed have neither; 26 is the only
    // one with both.
    const Rule rules[] = {
        {17, 0, 70},  {18, 80, 0},   {20, 0, 40},  {21, 90, 0}, {23, 0, 25},
        {24, 110, 0}, {26, 600, 10}, {27, 800, 0}, {28, 0, 15}, {29, 0, 20},
    };
    const auto all = levelDescriptions();
    // Stops the test on a wrong count, before the loop indexes the list.
    ASSERT_EQ(all.size(), 30u);
    for (int layout = 1; layout <= 30; ++layout) {
        SCOPED_TRACE(layout);
        // Layouts count from 1 and the list from 0, so layout 30 is entry 29.
        const std::string& text = all[static_cast<std::size_t>(layout - 1)];
        const std::string enemies =
            "<color=orange>" + std::to_string(GameManager::enemiesInLayout(layout)) + "</color>";
        EXPECT_TRUE(mentions(text, "消灭全部 " + enemies + " 名敌人"));
        Rule rule{layout, 0, 0};
        for (const Rule& r : rules)
            if (r.layout == layout) rule = r;
        // Checked both ways: the word for a time limit must be there with a countdown and missing
        // without one.
        EXPECT_EQ(mentions(text, "限时"), rule.seconds > 0);
        if (rule.seconds > 0) {
            EXPECT_TRUE(
                mentions(text, "<color=orange>" + std::to_string(rule.seconds) + "</color> 秒"));
        }
        EXPECT_EQ(GameManager::hasHealthFloor(layout), rule.floor > 0);
        EXPECT_EQ(mentions(text, "生命值不得低于"), rule.floor > 0);
        if (rule.floor > 0) {
            // The floor is compared with the game's own value as well as the text; the seconds are
            // compared with the text alone.
            EXPECT_EQ(GameManager::healthFloorOfLayout(layout), static_cast<float>(rule.floor));
            EXPECT_TRUE(
                mentions(text, "<color=orange>" + std::to_string(rule.floor) + "%</color>"));
        }
    }
}

// A story that counts the enemies tells the mission's count, in words.
TEST(LevelDescriptions, StoriesCountTheEnemiesInWords) {
    struct Told {
        int layout;
        const char* words;
    };
    // The phrases spell out ten enemies for layouts 16 and 25, fifteen for 27 and twenty for 30.
    const Told told[] = {{16, "十名敌人守卫着炼油厂"},
                         {25, "山口里有十名敌人等着你"},
                         {27, "清剿十五名敌人"},
                         {30, "消灭所有二十名敌人。"}};
    const auto all = levelDescriptions();
    for (const Told& t : told) {
        SCOPED_TRACE(t.layout);
        EXPECT_TRUE(mentions(all[static_cast<std::size_t>(t.layout - 1)], t.words));
    }
    // An opening brace in a finished text would point to a placeholder that was never filled in.
    for (const std::string& text : all) EXPECT_FALSE(mentions(text, "{"));
}

}  // namespace
}  // namespace mg
