/*
 * Drives the level selection screen through a MenuRun: a test writes stored values, starts the
 * main menu, presses buttons by scene path, then reads the scene, the store and the recorded
 * sounds and events. openLevels does the common part and writes its values before it starts the
 * scene, so that whatever reads them at start or on opening finds them. Effects of a press are
 * mostly read straight after it, while movement and the loading panel need the engine stepped with
 * frame or runFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/world/level_descriptions.hpp"
#include "menu_run.hpp"
#include "menus/level_selection.hpp"
#include "menus/main_menu_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

std::string levelButton(int level) {
    return "content/LevelButton" + std::to_string(level);
}

// The menu as a player who has finished the levels before nextLevel finds it, opened on
// level selection.
void openLevels(MenuRun& run, int nextLevel) {
    run.store.setInt("Login", 1);
    run.store.setInt("nextLevel", nextLevel);
    // The marks run from index 0 to nextLevel - 1, so nextLevel 3 writes levelUnlocked-0, -1 and
    // -2. Zero or less writes none.
    for (int i = 0; i < nextLevel; ++i) run.store.setInt("levelUnlocked-" + std::to_string(i), 1);
    run.start();
    run.press("PlayButton");
}

bool locked(const MenuRun& run, int level) {
    return run.activeInScene(levelButton(level) + "/Locked");
}
// Not the opposite of locked: the preselected level shows neither marker, so a test has to check
// both. A path that does not exist throws instead of reading as false.
bool open(const MenuRun& run, int level) {
    return run.activeInScene(levelButton(level) + "/Unlocked");
}

TEST(LevelSelection, FirstRunPreselectsLevelOneWithNeitherMarker) {
    MenuRun run;
    openLevels(run, 1);
    LevelSelection& levels = run.levels();
    EXPECT_GE(levels.levelCount(), 60);
    EXPECT_FALSE(locked(run, 1));
    EXPECT_FALSE(open(run, 1));
    for (int level = 2; level <= levels.levelCount(); ++level) {
        EXPECT_TRUE(locked(run, level)) << level;
        EXPECT_FALSE(open(run, level)) << level;
    }
    EXPECT_TRUE(levels.playButton->interactable);
    EXPECT_TRUE(run.activeInScene("levelSelectionPanel/tutorialPanel"));
    EXPECT_EQ(run.store.getInt("currentLevel"), 1);
    EXPECT_EQ(levels.descriptionText->text, levelDescriptions()[0]);
    EXPECT_EQ(run.find(levelButton(7) + "/Text").get<Text>()->text, "7");
}

TEST(LevelSelection, AfterLevelOneLevelTwoIsPreselectedAndTheHintIsGone) {
    MenuRun run;
    openLevels(run, 2);
    EXPECT_TRUE(open(run, 1));
    EXPECT_FALSE(locked(run, 1));
    EXPECT_FALSE(open(run, 2));
    EXPECT_FALSE(locked(run, 2));
    EXPECT_TRUE(locked(run, 3));
    EXPECT_FALSE(run.activeInScene("levelSelectionPanel/tutorialPanel"));
    EXPECT_FALSE(run.activeInScene("levelSelectionPanel/BottomBar/highlightImage"));
    EXPECT_EQ(run.store.getInt("currentLevel"), 2);
}

// The aim marker sits on the chosen button, the map glides to bring it where chosen levels
// rest, and a locked level can be read about but not played.
TEST(LevelSelection, ChoosingALevelAimsAtItAndGlidesTheMapThere) {
    MenuRun run;
    openLevels(run, 3);
    LevelSelection& levels = run.levels();
    run.press(levelButton(9));
    EXPECT_EQ(run.store.getInt("currentLevel"), 9);
    EXPECT_FALSE(levels.playButton->interactable);
    EXPECT_EQ(levels.descriptionText->text, levelDescriptions()[8]);
    EXPECT_TRUE(levels.levelDescription->activeInScene());

    const glm::vec2 button = run.find(levelButton(9)).get<RectTransform>()->anchoredPosition;
    EXPECT_EQ(levels.aimContainer->anchoredPosition, button);
    EXPECT_TRUE(levels.aimContainer->object().activeInScene());
    // The container's position plus the button's has to come to (AimOffsetX, 0), hence the
    // subtraction. A button at (900, 40) needs the container at (AimOffsetX - 900, -40).
    const glm::vec2 target = glm::vec2(LevelSelection::AimOffsetX, 0.0f) - button;
    const glm::vec2 before = levels.menuContainer->anchoredPosition;
    run.frame();
    const glm::vec2 after = levels.menuContainer->anchoredPosition;
    // One frame covers 15% of the distance left: from 0 towards -200 the map would stand at -30.
    EXPECT_NEAR(after.x, before.x + (target.x - before.x) * 0.15f, 0.01f);
    EXPECT_NEAR(after.y, before.y + (target.y - before.y) * 0.15f, 0.01f);
    run.runFor(2.0);
    EXPECT_NEAR(levels.menuContainer->anchoredPosition.x, target.x, 0.5f);

    run.press(levelButton(2));
    EXPECT_TRUE(levels.playButton->interactable);
}

// The band holds the whole numbers from -100 to 99. A pass checks the current heights, then closes
// and reopens the screen to compare the first button with where it was.
TEST(LevelSelection, EachOpeningGivesTheButtonsNewHeightsInTheirBand) {
    MenuRun run;
    openLevels(run, 1);
    bool moved = false;
    for (int opening = 0; opening < 3; ++opening) {
        for (int level = 1; level <= run.levels().levelCount(); ++level) {
            const float y = run.find(levelButton(level)).get<RectTransform>()->anchoredPosition.y;
            EXPECT_GE(y, -100.0f);
            EXPECT_LE(y, 99.0f);
            EXPECT_EQ(y, std::floor(y));
        }
        const float first = run.find(levelButton(1)).get<RectTransform>()->anchoredPosition.y;
        run.press("CloseLevelSelectionButton");
        run.press("PlayButton");
        // A new draw can land on the old height, so one change over the three reopenings is
        // enough.
        moved = moved || run.find(levelButton(1)).get<RectTransform>()->anchoredPosition.y != first;
    }
    EXPECT_TRUE(moved);
}

TEST(LevelSelection, AButtonClickedAfterThreeOpeningsChoosesItsLevelOnce) {
    MenuRun run;
    openLevels(run, 1);
    for (int opening = 0; opening < 2; ++opening) {
        run.press("CloseLevelSelectionButton");
        run.press("PlayButton");
    }
    // Counted after the reopenings, so that only the click under test adds to it. If every opening
    // left another listener on the button, one press would play the sound three times.
    const long before = run.playsOf("level_select_button_click");
    run.press(levelButton(5));
    EXPECT_EQ(run.playsOf("level_select_button_click"), before + 1);
    EXPECT_EQ(run.find(levelButton(5)).get<Button>()->onClick.listenerCount(), 1u);
}

// Levels above thirty play a layout drawn for them each time they are chosen.
TEST(LevelSelection, ALevelAboveThirtyDrawsItsLayoutEachTimeItIsChosen) {
    MenuRun run;
    openLevels(run, 1);
    LevelSelection& levels = run.levels();
    for (const int drawn : {12, 1, 30}) {
        SCOPED_TRACE(drawn);
        // Queued before the press, because the draw happens while the choice is handled. A draw of
        // 12 stores LevelIndex 12 and shows description entry 11, while currentLevel stays 31.
        run.engine.random().queueNext(drawn);
        run.press(levelButton(31));
        EXPECT_EQ(run.store.getInt("LevelIndex"), drawn);
        EXPECT_EQ(run.store.getInt("currentLevel"), 31);
        EXPECT_EQ(levels.descriptionText->text, levelDescriptions()[drawn - 1]);
    }
}

// The furthest level of a player past the last button, or of a store that never held one,
// still opens the screen on a button that exists.
TEST(LevelSelection, ANextLevelOutsideTheMapOpensOnTheNearestButton) {
    struct Case {
        int nextLevel;
        int preselected;  // level number
    };
    // Values below 1 are raised to 1, and values above the last button are lowered to 60.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{61, 60}, Case{500, 60}}) {
        SCOPED_TRACE(c.nextLevel);
        MenuRun run;
        run.store.setInt("Login", 1);
        run.store.setInt("nextLevel", c.nextLevel);
        run.start();
        // The cases expect 60 as the last button, so another count ends the test here before they
        // mislead.
        ASSERT_EQ(run.levels().levelCount(), 60);
        run.press("PlayButton");
        EXPECT_EQ(run.store.getInt("currentLevel"), c.preselected);
        EXPECT_FALSE(locked(run, c.preselected));
        EXPECT_TRUE(run.levels().aimContainer->object().activeInScene());
    }
}

TEST(LevelSelection, ShowsTheEquippedWeaponAndTheGadgets) {
    struct Case {
        int stored;
        int shown;
    };
    // Indexes 0 to 9 show their own weapon. 10, -1 and 99 fall outside the ten entries and show
    // weapon 0.
    for (const Case c :
         {Case{6, 6}, Case{0, 0}, Case{9, 9}, Case{10, 0}, Case{-1, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.stored);
        MenuRun run;
        run.store.setInt("selectedWeaponIndex", c.stored);
        run.store.setText("WeaponName", "狙击枪1");
        run.store.setInt("Grenade", 4);
        run.store.setInt("Injection", 11);
        openLevels(run, 1);
        LevelSelection& levels = run.levels();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(levels.weapons[static_cast<std::size_t>(i)]->activeInScene(), i == c.shown)
                << i;
        // The name comes from its own stored text, so it stays the same even when the index falls
        // back to 0.
        EXPECT_EQ(levels.weaponNameText->text, "狙击枪1");
        EXPECT_EQ(levels.explosive_G65Text->text, "4");
        EXPECT_EQ(levels.adrenaline_25Text->text, "11");
    }
}

// A finger landing on the left half stops the map and puts the aim and the description
// away, unless the hint is showing; the right half leaves them.
TEST(LevelSelection, ATapOnTheLeftHalfStopsTheMap) {
    MenuRun run;
    openLevels(run, 2);
    LevelSelection& levels = run.levels();
    run.tapScreenAt(1500.0f);
    EXPECT_TRUE(levels.canMove);
    EXPECT_TRUE(levels.levelDescription->activeInScene());
    run.tapScreenAt(300.0f);
    EXPECT_FALSE(levels.canMove);
    EXPECT_FALSE(levels.levelDescription->activeInScene());
    EXPECT_FALSE(levels.aimContainer->object().activeInScene());
    const glm::vec2 stopped = levels.menuContainer->anchoredPosition;
    run.runFor(0.5);
    EXPECT_EQ(levels.menuContainer->anchoredPosition, stopped);

    // A new MenuRun binds Prefs to its own store, so the earlier run must not be driven from here
    // on. With nextLevel 1 the hint is showing, and that keeps the map movable and the description
    // up.
    MenuRun first;
    openLevels(first, 1);
    first.tapScreenAt(300.0f);
    EXPECT_TRUE(first.levels().canMove);
    EXPECT_TRUE(first.levels().levelDescription->activeInScene());
}

TEST(LevelSelection, PlayGoesThroughTheLoadingPanelAndIsReportedOnce) {
    MenuRun run;
    openLevels(run, 4);
    run.store.setInt("Death", 3);
    // PlayButton and playButton are two objects whose names differ only in case: the first opens
    // this screen from the main menu, the second starts the mission.
    run.press("playButton");
    EXPECT_TRUE(run.activeInScene("loadingPanel"));
    EXPECT_FALSE(run.activeInScene("levelSelectionPanel"));
    EXPECT_EQ(run.store.getInt("Death"), 0);
    EXPECT_EQ(run.playsOf("lets_go"), 1);
    EXPECT_EQ(run.store.getInt("LevelSelectionPlay"), 1);
    run.runFor(5.05);
    EXPECT_EQ(run.engine.activeScene(), "Game");

    // The scene is new but the store and the analytics carry over, so the event count below spans
    // both plays and must still be 1.
    run.start();
    run.press("PlayButton");
    run.press("playButton");
    EXPECT_EQ(run.eventsNamed("LevelSelectionPlay"), 1);
    EXPECT_TRUE(run.analytics.hasEvent("LevelSelectionPlay", {{"V119", "1"}}));
}

// The clip the music source was last asked to play.
std::string music(const MenuRun& run) {
    const auto& plays = run.audio.plays();
    // Searched from the newest play backwards, passing over one-shot plays so that a sound effect
    // started after the music does not count.
    const auto last = std::find_if(plays.rbegin(), plays.rend(),
                                   [](const NullAudioBackend::Play& p) { return !p.oneShot; });
    return last == plays.rend() ? "" : last->clip;
}

TEST(LevelSelection, TheScreenPlaysItsOwnMusicAndGivesTheMenuItsBack) {
    MenuRun run;
    openLevels(run, 1);
    EXPECT_EQ(music(run), "music_level_selection");
    run.press("CloseLevelSelectionButton");
    EXPECT_EQ(run.playsOf("back_button_click"), 1);
    EXPECT_TRUE(run.activeInScene("mainMenuPanel"));
    EXPECT_EQ(music(run), "music_main_menu");
}

TEST(LevelSelection, TheGadgetCountsOpenTheStoreOverTheScreen) {
    MenuRun run;
    openLevels(run, 1);
    for (const char* button : {"Adrenaline_25Button", "Explosive_G65Button"}) {
        SCOPED_TRACE(button);
        run.press(button);
        EXPECT_TRUE(run.activeInScene("storePanel"));
        EXPECT_TRUE(run.activeInScene("levelSelectionPanel"));
        // Closed before the next pass, since a store left open would satisfy the storePanel check
        // without the second button doing anything.
        run.menu()._CloseStoreButton();
    }
}

}  // namespace
}  // namespace mg
