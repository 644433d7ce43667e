/*
 * Runs the main menu through MenuRun and checks what it leaves in the preference store, the scene,
 * the recorded sounds and events, and the device. Stored values and static flags are set before
 * start(), because the menu acts on them as its scene comes up. A second start() on the same run
 * loads the scene again while the store and the recordings carry on, and that is how the tests
 * tell an effect that happens once from one that repeats. Input goes through the scene's buttons
 * where possible and straight to the menu's handlers in a few places, such as values a slider
 * could not produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "flow/preloader.hpp"
#include "menu_run.hpp"
#include "menus/main_menu_manager.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "player_data/save_manager.hpp"
#include "presentation/rotate_swipe.hpp"

namespace mg {
namespace {

// A player who has given a name: the menu opens without the name panel.
void named(MenuRun& run, const std::string& name = "钢铁战士") {
    // Closing the name panel stores the same 1, so the menu takes this player as already past it.
    // A stored "Name" alone does not say that: a name can be typed and the panel left open.
    run.store.setInt("Login", 1);
    run.store.setText("Name", name);
}

TEST(MainMenu, FirstStartAsksForANameAndClosingWithoutOneGivesARandomName) {
    MenuRun run;
    run.start();
    EXPECT_TRUE(run.activeInScene("mainMenuPanel"));
    EXPECT_TRUE(run.activeInScene("loginPanel"));
    EXPECT_EQ(run.playsOf("whats_your_name"), 1);

    // Closing the panel draws the number for the name, so the draw is queued before the press.
    // With 9998 next, the name must come out as exactly 玩家9998.
    run.engine.random().queueNext(9998);
    run.press("CloseLoginButton");
    EXPECT_EQ(run.store.getText("Name"), "玩家9998");
    EXPECT_EQ(run.find("playerName").get<Text>()->text, "玩家9998");
    EXPECT_EQ(run.store.getInt("Login"), 1);
    EXPECT_FALSE(run.activeInScene("loginPanel"));
    EXPECT_TRUE(run.activeInScene("mainMenuPanel"));

    // "Login" is now 1 in the store, so the panel stays closed. The play count covers the whole
    // run, so a value still at 1 means the second start was silent.
    run.start();
    EXPECT_FALSE(run.activeInScene("loginPanel"));
    EXPECT_EQ(run.playsOf("whats_your_name"), 1);
}

// The field writes "Name" as the player types; a field typed in and cleared leaves the
// empty name, which closing keeps.
TEST(MainMenu, ANameClearedInTheFieldStaysEmpty) {
    MenuRun run;
    run.start();
    auto& field = *run.find("nameField").get<InputField>();
    ASSERT_TRUE(field.focus());
    field.typeText("<b>老兵</b>");
    EXPECT_EQ(run.store.getText("Name"), "<b>老兵</b>");
    field.setText("");
    // The key being present is what tells this state from the first test's, where nothing was ever
    // written to "Name" and closing drew a random name.
    EXPECT_TRUE(run.store.hasKey("Name"));
    EXPECT_EQ(run.store.getText("Name"), "");

    run.press("CloseLoginButton");
    EXPECT_EQ(run.store.getText("Name"), "");
    EXPECT_EQ(run.find("playerName").get<Text>()->text, "");
}

// A name typed on an earlier visit, the panel left open, is in the field to finish.
TEST(MainMenu, TheNameIsShownAsTypedAndTheFieldTakesTwentyFourCharacters) {
    MenuRun run;
    run.store.setText("Name", "<color=red>红</color>");
    run.start();
    const Text& shown = *run.find("playerName").get<Text>();
    // With rich text off the tags are shown as plain characters, so a typed name cannot restyle
    // the label.
    EXPECT_FALSE(shown.richText);
    EXPECT_EQ(shown.text, "<color=red>红</color>");
    auto& field = *run.find("nameField").get<InputField>();
    EXPECT_EQ(field.text(), "<color=red>红</color>");

    // The stored name is already 20 characters long, which would leave room for just four more
    // under the limit of 24.
    field.setText("");
    ASSERT_TRUE(field.focus());
    // 26 characters are typed and the last two are dropped. The limit counts characters and not
    // bytes: the 24 that stay take 72 bytes in UTF-8.
    field.typeText("一二三四五六七八九十一二三四五六七八九十一二三四五六");
    EXPECT_EQ(run.store.getText("Name"), "一二三四五六七八九十一二三四五六七八九十一二三四");
}

// While the name field has the keyboard its frame is lit and a caret blinks after the
// text in place of the placeholder; without focus the field shows the name alone.
TEST(MainMenu, TheFocusedNameFieldShowsItsFrameAndACaret) {
    MenuRun run;
    run.start();
    auto& field = *run.find("nameField").get<InputField>();
    const Text& shown = *field.textComponent;
    ASSERT_TRUE(field.focus());
    bool caretSeen = false, caretGone = false;
    // 80 frames of 1/60 s are about 1.3 s, long enough to meet the caret both on and off. Which
    // phase comes first does not matter, so the two flags gather over the loop and are checked
    // after it.
    for (int frame = 0; frame < 80; ++frame) {
        run.frame();
        EXPECT_TRUE(run.activeInScene("nameFieldFocus"));
        EXPECT_FALSE(run.activeInScene("nameField/Text Area/Placeholder"));
        caretSeen = caretSeen || shown.text == "|";
        caretGone = caretGone || shown.text.empty();
    }
    EXPECT_TRUE(caretSeen);
    EXPECT_TRUE(caretGone);

    field.typeText("老兵");
    run.frame();
    // The caret may or may not follow the name in this frame, so just the start is compared;
    // size() counts bytes, six for these two characters. The store must hold the name without the
    // caret.
    EXPECT_EQ(shown.text.substr(0, std::string("老兵").size()), "老兵");
    EXPECT_EQ(run.store.getText("Name"), "老兵");
    field.unfocus();
    run.frame();
    EXPECT_EQ(shown.text, "老兵");
    EXPECT_FALSE(run.activeInScene("nameFieldFocus"));
    field.setText("");
    run.frame();
    EXPECT_TRUE(run.activeInScene("nameField/Text Area/Placeholder"));
}

TEST(MainMenu, LoginIsSentOnEveryCloseAndMainMenuPlayOncePerInstall) {
    MenuRun run;
    run.start();
    run.press("CloseLoginButton");
    // The press above has already closed the panel, so the handler is called directly. It sends
    // "Login" again, which makes two events.
    run.menu()._CloseLoginButton();
    EXPECT_EQ(run.eventsNamed("Login"), 2);
    EXPECT_TRUE(run.analytics.hasEvent("Login", {{"V119", "1"}}));

    run.press("PlayButton");
    EXPECT_TRUE(run.activeInScene("levelSelectionPanel"));
    EXPECT_FALSE(run.activeInScene("mainMenuPanel"));
    EXPECT_EQ(run.playsOf("play_button_click"), 1);
    run.press("CloseLevelSelectionButton");
    run.press("PlayButton");
    // PlayButton is pressed three times in all, twice in the first scene and once after a reload.
    // One event must come of it, so the mark that it was sent has to outlast the scene; it is the
    // stored "MainMenuPlay".
    run.start();
    run.press("PlayButton");
    EXPECT_EQ(run.eventsNamed("MainMenuPlay"), 1);
    EXPECT_TRUE(run.analytics.hasEvent("MainMenuPlay", {{"V119", "1"}}));
    EXPECT_EQ(run.store.getInt("MainMenuPlay"), 1);
}

// The mission's Next button leaves the flag in the record; the menu consumes it once.
TEST(MainMenu, NextFromAMissionOpensLevelSelectionOnce) {
    MenuRun run;
    named(run);
    SaveState record;
    record.nextButtonPressed = 1;
    run.storeRecord(record);
    run.start();
    EXPECT_TRUE(run.activeInScene("levelSelectionPanel"));
    EXPECT_FALSE(run.activeInScene("mainMenuPanel"));
    // The flag has to be cleared in the stored record and not just in memory, or the next start
    // would open level selection again.
    EXPECT_EQ(run.storedRecord().nextButtonPressed, 0);

    run.start();
    EXPECT_TRUE(run.activeInScene("mainMenuPanel"));
    EXPECT_FALSE(run.activeInScene("levelSelectionPanel"));
}

TEST(MainMenu, TheMissionsWeaponOfferOpensTheStore) {
    MenuRun run;
    named(run);
    // These are static and MenuRun's constructor clears them, so they are set once run exists and
    // before start() acts on them.
    GameManager::purchaseButtonPresed = true;
    GameManager::currentPopupIndex = 7;
    run.start();
    EXPECT_TRUE(run.activeInScene("storePanel"));
    EXPECT_FALSE(GameManager::purchaseButtonPresed);
    run.start();
    EXPECT_FALSE(run.activeInScene("storePanel"));
}

TEST(MainMenu, AReturningPlayerIsWelcomedOnce) {
    MenuRun run;
    named(run);
    // Static like the store flag above: setting it before MenuRun is built would be undone by the
    // constructor.
    Preloader::fromPreloader = true;
    run.start();
    EXPECT_EQ(run.playsOf("welcome_back"), 1);
    EXPECT_FALSE(Preloader::fromPreloader);
    run.start();
    EXPECT_EQ(run.playsOf("welcome_back"), 1);
}

TEST(MainMenu, TheTutorialHintGoesOnceLevelTwoIsOpenAndThePointerIsFreed) {
    MenuRun run;
    named(run);
    run.device.lockPointer();
    // The device and the input each keep their own pointer state. Both are locked here, and
    // opening the menu has to release both.
    run.input.setPointerLocked(true);
    run.start();
    EXPECT_TRUE(run.activeInScene("mainMenuPanel/tutorialPanel"));
    EXPECT_TRUE(run.activeInScene("mainMenuPanel/highlightImage"));
    EXPECT_FALSE(run.device.pointerLocked());
    EXPECT_FALSE(run.input.pointerLocked());

    // Level keys count from zero, so index 1 is level two.
    run.store.setInt("levelUnlocked-1", 1);
    run.start();
    EXPECT_FALSE(run.activeInScene("mainMenuPanel/tutorialPanel"));
    EXPECT_FALSE(run.activeInScene("mainMenuPanel/highlightImage"));
}

// The back key opens the quit confirmation only from the main menu itself, also with the
// store or the name panel over it, which the confirmation hides.
TEST(MainMenu, TheBackKeyAsksToQuitOnlyFromTheMainMenu) {
    struct Case {
        const char* open;  // what is shown when the key goes down
        bool asks;
    };
    const Case cases[] = {
        {"mainMenuPanel", true}, {"storePanel", true},    {"loginPanel", true},
        {"settingPanel", false}, {"aboutUsPanel", false}, {"levelSelectionPanel", false},
        {"quitPanel", false},
    };
    // A fresh run for each case keeps a panel opened by one from being active in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        MenuRun run;
        named(run);
        run.start();
        MainMenuManager& menu = run.menu();
        const std::string open = c.open;
        // The store and the name panel lie over the main menu, so they are switched on directly
        // while mainMenuPanel stays active. The other panels are opened through the menu's own
        // EnablePanel.
        if (open == "storePanel" || open == "loginPanel")
            run.find(open).setActive(true);
        else if (open != "mainMenuPanel")
            menu.EnablePanel(&run.find(open));
        run.input.pressBack();
        run.frame();
        // With quitPanel already open the key asks nothing new, yet the panel is expected to stay,
        // hence the second condition.
        EXPECT_EQ(run.activeInScene("quitPanel"), c.asks || open == "quitPanel");
        if (c.asks) {
            EXPECT_FALSE(run.activeInScene("mainMenuPanel"));
            EXPECT_FALSE(run.activeInScene(c.open));
        } else {
            EXPECT_TRUE(run.activeInScene(c.open));
        }
    }
}

TEST(MainMenu, QuitConfirmationQuitsOrGoesBack) {
    MenuRun run;
    named(run);
    run.start();
    run.press("QuitButton");
    run.press("CloseQuitButton");
    EXPECT_TRUE(run.activeInScene("mainMenuPanel"));
    // Checked before the confirmation is opened again: after YesButton, a request could no longer
    // be told from one made by closing the panel.
    EXPECT_FALSE(run.device.quitRequested());
    run.press("QuitButton");
    run.press("YesButton");
    EXPECT_TRUE(run.device.quitRequested());
}

TEST(MainMenu, SettingsShowTheRecordAndEachChangeIsSaved) {
    MenuRun run;
    named(run);
    SaveState record;
    record.soundFxVolume = 0.25f;
    record.backgroundVolume = 0.9f;
    record.controlSensitivity = 3.5f;
    record.autoShoot = 0;
    run.storeRecord(record);
    run.start();
    MainMenuManager& menu = run.menu();
    // The floats are compared exactly on purpose. 0.9f has no exact binary form, so the saved text
    // must carry enough digits to read back as the same float.
    EXPECT_EQ(menu.soundFxSlider->value(), 0.25f);
    EXPECT_EQ(menu.backgroundMusicSlider->value(), 0.9f);
    EXPECT_EQ(menu.controlSenstivitySlider->value(), 3.5f);
    EXPECT_FALSE(menu.autoShoot->isOn());

    run.press("SettingButton");
    EXPECT_TRUE(run.activeInScene("settingPanel"));
    ASSERT_TRUE(menu.soundFxSlider->userSetValue(0.5f));
    ASSERT_TRUE(menu.backgroundMusicSlider->userSetValue(0.1f));
    ASSERT_TRUE(menu.controlSenstivitySlider->userSetValue(4.0f));
    ASSERT_TRUE(menu.autoShoot->userSetIsOn(true));
    // Read while the settings panel is still open: each change must be saved as it is made and not
    // when CloseSettingButton is pressed.
    const SaveState stored = run.storedRecord();
    EXPECT_EQ(stored.soundFxVolume, 0.5f);
    EXPECT_EQ(stored.backgroundVolume, 0.1f);
    EXPECT_EQ(stored.controlSensitivity, 4.0f);
    EXPECT_EQ(stored.autoShoot, 1);
    run.press("CloseSettingButton");
    EXPECT_TRUE(run.activeInScene("mainMenuPanel"));
}

// A value that no slider could give, or one read from a damaged record, never reaches the
// record or the sound: the setting's default takes its place.
TEST(MainMenu, AnUncheckedSettingFallsBackToItsDefault) {
    MenuRun run;
    named(run);
    run.start();
    MainMenuManager& menu = run.menu();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with any bound, so a test such as "below the minimum or above the
    // maximum" would let it through. The two calls after it cover finite values that are too
    // large.
    menu._SoundFxSlider(nan);
    menu._BackgroundMusicSlider(7.0f);
    menu._ControlSensitivitySlider(1e8f);
    const SaveState stored = run.storedRecord();
    // A default-constructed record supplies the expected values, so a changed default needs no
    // edit here.
    const SaveState defaults;
    EXPECT_EQ(stored.soundFxVolume, defaults.soundFxVolume);
    EXPECT_EQ(stored.backgroundVolume, defaults.backgroundVolume);
    EXPECT_EQ(stored.controlSensitivity, defaults.controlSensitivity);

    SaveManager::Instance->state.controlSensitivity = -3.0f;
    run.start();
    // The menu is looked up again because start() has loaded the scene anew, and the reference
    // above was taken from the earlier one.
    EXPECT_EQ(run.menu().controlSenstivitySlider->value(), defaults.controlSensitivity);
}

TEST(MainMenu, LinkButtonsOpenTheirAddresses) {
    MenuRun run;
    named(run);
    // Settings are changed before start(). The rating link is expected to join this address, the
    // store's path and the application id that MenuRun gives its device.
    run.settings.storeAddress = "https://store.example.org";
    run.settings.facebookUrl.clear();
    run.start();
    const std::pair<const char*, std::string> links[] = {
        {"RateButton", "https://store.example.org/store/apps/details?id=com.marrowgate.test"},
        {"MoreButton", run.settings.publisherPageUrl},
        {"PrivacyPolicyButton", run.settings.privacyPolicyUrl},
        {"WebsiteButton", run.settings.websiteUrl},
        {"TwitterButton", run.settings.twitterUrl},
        {"YoutubeButton", run.settings.youtubeUrl},
        {"InstagramButton", run.settings.instagramUrl},
    };
    for (const auto& [button, url] : links) {
        SCOPED_TRACE(button);
        run.press(button);
        // back() on an empty list is undefined, so the test has to stop here if nothing was
        // opened.
        ASSERT_FALSE(run.device.openedUrls().empty());
        EXPECT_EQ(run.device.openedUrls().back(), url);
    }
    // The last opened link would stay the same whether or not the empty one was ignored, so the
    // count is compared instead.
    const std::size_t opened = run.device.openedUrls().size();
    run.press("FBButton");
    EXPECT_EQ(run.device.openedUrls().size(), opened) << "an empty link opens nothing";
}

TEST(MainMenu, TheLoadoutOpensTheStoreAndListsTheWeaponsNotOwned) {
    MenuRun run;
    named(run);
    for (int i : {0, 3, 9}) run.store.setInt("weaponUnlocked-" + std::to_string(i), 1);
    // Just the value 1 counts as owned. Weapon 4 holds 2 and is still expected in the locked list,
    // next to those with no key at all.
    run.store.setInt("weaponUnlocked-4", 2);
    run.start();
    run.press("LoadoutButton");
    EXPECT_TRUE(run.activeInScene("storePanel"));
    EXPECT_EQ(run.playsOf("loadout_button_click"), 1);
    EXPECT_EQ(run.menu().lockedWeaponIndexes, (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(run.store.getInt("MMPopupCount"), 1);  // the store's offer was shown
    run.menu()._CloseStoreButton();
    EXPECT_FALSE(run.activeInScene("storePanel"));

    // Back from a mission with every weapon owned: nothing is offered, the count stays.
    run.store.setInt("MMPopupCount", 0);
    // This also turns weapon 4's 2 into a 1, so all ten count as owned. The list held seven
    // indexes after the first press and must be built afresh on this one, not added to.
    for (int i = 0; i < 10; ++i) run.store.setInt("weaponUnlocked-" + std::to_string(i), 1);
    run.press("LoadoutButton");
    EXPECT_TRUE(run.menu().lockedWeaponIndexes.empty());
    EXPECT_EQ(run.store.getInt("MMPopupCount"), 0);
}

// The store's full specification: a finger moving across the preview turns the weapon by
// half a degree a pixel about the vertical and puts the arrows away; lifted, the weapon
// spins by itself again and the arrows come back. Level selection's weapon only spins.
TEST(MainMenu, AFingerTurnsTheStoresWeaponButNotLevelSelections) {
    MenuRun run;
    named(run);
    run.start();
    // The first visit offers a weapon; the second opens the store alone.
    run.press("LoadoutButton");
    run.menu()._CloseStoreButton();
    run.press("LoadoutButton");
    run.press("weaponPanels[0]");
    SceneObject& weapon = run.find("weaponModels[0]");
    SceneObject& arrow = run.find("LeftButton");
    ASSERT_TRUE(weapon.activeInScene());

    run.input.touchDown(0, {660, 460});
    run.frame();
    // Taken after the frame in which the finger landed, so whatever the weapon spun by itself
    // before that is left out of the measured turn.
    const glm::quat before = weapon.transform.rotation;
    // The finger moves 40 pixels to the right at the same height; at half a degree a pixel that
    // makes 20 degrees.
    run.input.touchMove(0, {700, 460});
    run.frame();
    // Multiplying by the inverse of the earlier rotation leaves just the turn between the two
    // frames. The angle carries no sign, so this checks how far the weapon turned and not which
    // way.
    const float turned = glm::degrees(glm::angle(weapon.transform.rotation * glm::inverse(before)));
    EXPECT_NEAR(turned, 20.0f, 0.1f);
    EXPECT_EQ(arrow.transform.localScale, glm::vec3(0.0f));
    run.input.touchUp(0, {700, 460});
    run.frame();
    run.frame();
    EXPECT_EQ(arrow.transform.localScale, glm::vec3(1.0f));

    EXPECT_TRUE(run.find("weapons[0]").get<RotateSwipe>()->onlyManualRotation);
}

}  // namespace
}  // namespace mg
