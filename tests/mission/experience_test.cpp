/*
 * Checks how stored experience turns into a level, the progress inside it and the badge that shows
 * both. The static helpers of GameManager give the thresholds, ShowLevelUp writes the derived
 * values to the store, and PlayerLevel displays them. Tests set the store directly instead of
 * playing missions, so they can include pairs of level and experience that play would not produce.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "mission/game_manager.hpp"
#include "mission/player_level.hpp"
#include "mission_run.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace mg {

// MultiPliyer(n) is n * (n - 1) / 2, and 0 for n below 1. The thresholds fit 640 * n + 340 *
// MultiPliyer(n): for 5 that is 3200 + 3400 = 6600. Each level therefore costs 340 more than the
// one before it.
TEST(PlayerExperience, TriangularNumbersAndThresholds) {
    const long long triangular[][2] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 3}, {10, 45}};
    for (const auto& t : triangular) EXPECT_EQ(GameManager::MultiPliyer(t[0]), t[1]) << t[0];
    const long long thresholds[][2] = {{1, 640}, {2, 1620}, {3, 2940}, {5, 6600}, {10, 21700}};
    for (const auto& t : thresholds) EXPECT_EQ(GameManager::levelThreshold(t[0]), t[1]) << t[0];
}

// The level advance when the results buttons appear: one level, several at once, none at
// exactly a threshold, and stored values far outside anything played.
TEST(PlayerExperience, LevelAdvance) {
    struct Case {
        int experience, lastLevel;
        int level, previous, currentExp, next;
        float val;
        bool levelUp;
    };
    // For 4700, the threshold of level 4 is 4600, which leaves 100 of the 2000 up to 6600, or
    // 0.05. Reaching a threshold exactly does not advance: 1620 stays at level 1 with 980 of 980.
    // At INT_MAX the next threshold is 2147717440, more than an int holds, so that sum needs a
    // wider type.
    const Case cases[] = {
        {457, 0, 0, 0, 457, 640, 0.7140625f, false},
        {957, 0, 1, 0, 317, 980, 317.0f / 980, true},
        {4700, 0, 4, 0, 100, 2000, 0.05f, true},
        {1620, 1, 1, 1, 980, 980, 1.0f, false},
        {640, 0, 0, 0, 640, 640, 1.0f, false},
        // A damaged store: a level no experience reaches counts as the one the experience
        // gives, and is stored so.
        {INT_MAX, INT_MAX, 3552, 3552, 974527, 1208320, 974527.0f / 1208320, false},
        {5000, 2000000000, 4, 4, 400, 2000, 0.2f, false},
        {1000, -7, 1, 1, 360, 980, 360.0f / 980, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.experience) + " from " + std::to_string(c.lastLevel));
        MissionRun run;
        run.store.setInt("currentLevel", 4);
        run.startGame();
        run.store.setInt("Experience", c.experience);
        run.store.setInt("LastLevel", c.lastLevel);
        GameManager& game = run.game();
        game.ShowLevelUp();
        EXPECT_EQ(run.store.getInt("LastLevel"), c.level);
        // PreviousLevel holds the level before the advance, so 957 gives 0 beside a LastLevel of
        // 1. When a damaged level is corrected both hold the corrected value, and no level-up is
        // shown.
        EXPECT_EQ(run.store.getInt("PreviousLevel"), c.previous);
        EXPECT_EQ(run.store.getInt("CurrentExp"), c.currentExp);
        EXPECT_EQ(run.store.getInt("Next"), c.next);
        if (c.val >= 0.0f) {
            EXPECT_FLOAT_EQ(run.store.getFloat("Val"), c.val);
        }
        EXPECT_EQ(game.levelup, c.levelUp);
        EXPECT_EQ(game.levelUpPanel->activeSelf(), c.levelUp);
    }
}

// Before the first win there is no experience: nothing advances and the badge shows 0.
TEST(PlayerExperience, BadgeBeforeAndAfterTheFirstWin) {
    struct Case {
        bool won;
        const char* level;
        const char* experience;
        float fill;
    };
    // The two texts differ in more than the number: without experience there is a space before the
    // slash, afterwards there is none. The fill is 457 / 640 = 0.7140625.
    const Case cases[] = {{false, "0", "0 / 640", 0.0f}, {true, "0", "457/ 640", 0.7140625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        MissionRun run;
        run.store.setInt("currentLevel", 4);
        run.startGame();
        // Left unwritten in the first case, so that ShowLevelUp meets a store without the key and
        // must not create PreviousLevel.
        if (c.won) run.store.setInt("Experience", 457);
        run.game().ShowLevelUp();
        EXPECT_EQ(run.store.hasKey("PreviousLevel"), c.won);

        SceneObject& badge = run.engine.createObject("PlayerLevel");
        auto& level = run.engine.createObject("level").add<Text>();
        auto& experience = run.engine.createObject("experience").add<Text>();
        auto& fill = run.engine.createObject("fill").add<Image>();
        auto& player = badge.add<PlayerLevel>();
        // Assigned before the first frame runs, so that the badge finds its texts and image when
        // it updates.
        player.level = &level;
        player.experience = &experience;
        player.fillImage = &fill;
        run.runFor(MissionRun::Frame);
        EXPECT_EQ(level.text, c.level);
        EXPECT_EQ(experience.text, c.experience);
        EXPECT_FLOAT_EQ(fill.fillAmount(), c.fill);
        EXPECT_EQ(run.store.getInt("LastLevel"), 0);
    }
}

}  // namespace mg

namespace mg {

// A stored level that no play reaches with the stored experience (an edited store) shows on
// the badge as the level that experience gives, with the experience inside it.
TEST(PlayerExperience, BadgeShowsASaneLevel) {
    struct Case {
        int lastLevel;
        const char* level;
        const char* experience;
    };
    // 5000 experience gives level 4, with 5000 - 4600 = 400 of 2000. The first two stored levels
    // do not fit that, so the badge shows the derived values; the last one fits, so the stored
    // progress is shown as it stands.
    const Case cases[] = {{2000000000, "4", "400/ 2000"}, {-3, "4", "400/ 2000"}, {4, "4", "7/ 9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        MissionRun run;
        run.store.setInt("currentLevel", 4);
        run.store.setInt("Experience", 5000);
        run.store.setInt("LastLevel", c.lastLevel);
        // 7 and 9 are unlike the derived 400 and 2000, so the text reveals which source the badge
        // used.
        run.store.setInt("CurrentExp", 7);
        run.store.setInt("Next", 9);
        run.startGame();
        auto& level = run.engine.createObject("level").add<Text>();
        auto& experience = run.engine.createObject("experience").add<Text>();
        auto& fill = run.engine.createObject("fill").add<Image>();
        auto& player = run.engine.createObject("PlayerLevel").add<PlayerLevel>();
        player.level = &level;
        player.experience = &experience;
        player.fillImage = &fill;
        run.runFor(MissionRun::Frame);
        EXPECT_EQ(level.text, c.level);
        EXPECT_EQ(experience.text, c.experience);
    }
}

}  // namespace mg
