#include <gtest/gtest.h>

#include <string>

#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"

namespace mg {

// Aiming a scoped rifle puts up its own overlay and puts its models aside; letting go takes
// the overlays down and brings the models back. An assault rifle has no overlay.
TEST(MissionScope, OverlayOfTheRifleInHand) {
    struct Case {
        int weapon;
        const char* model;  // the first-person model in hand
        const char* overlay;
    };
    const Case cases[] = {
        {6, "sniper_1", "scopeImage_1"},
        {7, "sniper_2", "scopeImage_2"},
        {8, "sniper_1_Updated", "scopeImage_1"},
        {9, "sniper_2_Updated", "scopeImage_2"},
        {3, "assault_4", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        MissionRun run;
        run.selectWeapon(c.weapon);
        run.startGame();
        run.runFor(1.0);  // the start draws the selected weapon
        FirstPersonPlayer& player = run.player();
        ASSERT_TRUE(run.activeInScene(c.model));

        player.input.aim = true;
        run.runFor(0.1);
        for (const char* overlay : {"scopeImage_1", "scopeImage_2"})
            EXPECT_EQ(run.activeInScene(overlay), c.overlay && std::string(overlay) == c.overlay)
                << overlay;
        EXPECT_EQ(run.find(c.model).activeSelf(), c.overlay == nullptr);

        player.input.aim = false;
        run.runFor(0.1);
        EXPECT_FALSE(run.activeInScene("scopeImage_1"));
        EXPECT_FALSE(run.activeInScene("scopeImage_2"));
        EXPECT_TRUE(run.activeInScene(c.model));
        for (const char* model : {"sniper_1", "sniper_1_Updated", "sniper_2", "sniper_2_Updated"})
            EXPECT_TRUE(run.find(model).activeSelf()) << model;
    }
}

}  // namespace mg
