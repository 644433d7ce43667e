/*
 * Runs the boot scene and the main menu over prepared preference stores and checks what they leave
 * behind. A store is filled first, then a BootRun binds it and starts a scene, and the keys and
 * the encrypted record are read back. The record's loadFirstTime separates the two main paths: at
 * its default the first-run values are written, at 1 the record's goods are copied into the
 * preferences once. Time is stepped to either side of the five-second wait.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "content/scenes/scenes.hpp"
#include "flow/boot_run.hpp"
#include "flow/preloader.hpp"
#include "platform/ui/text.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_manager.hpp"

namespace mg {
namespace {

// The weapons whose "weaponUnlocked-" key holds 1.
std::set<int> ownedWeapons(const MemoryPreferenceStore& store) {
    std::set<int> owned;
    // Slots 0 to 31 match the bits of a 32-bit int, so a copy from a bit that should be ignored,
    // such as 10 or 31, shows up as an extra weapon.
    for (int i = 0; i < 32; ++i)
        if (store.getInt("weaponUnlocked-" + std::to_string(i)) == 1) owned.insert(i);
    return owned;
}

void expectFirstRunValues(const MemoryPreferenceStore& store) {
    for (const char* key :
         {"levelUnlocked-0", "currentLevel", "nextLevel", "weaponUnlocked-0", "weaponEquipped-0"}) {
        // The type is checked apart from the number, so a 1 stored as text does not pass.
        EXPECT_EQ(store.typeOf(key), PreferenceType::Int) << key;
        EXPECT_EQ(store.getInt(key), 1) << key;
    }
    EXPECT_EQ(store.getText("WeaponName"), "枪1");
}

// An empty scene in place of the main menu, which would clear the boot's flag as it starts.
void leaveTheFlagToBeSeen(BootRun& run) {
    // Call this after the BootRun is built, since its constructor registers the real scenes, and
    // before the start.
    run.engine.registerScene("MainMenu", [](Engine&) {});
}

TEST(Boot, FreshInstallWritesTheFirstRunValuesAndOpensTheMainMenuAfterFiveSeconds) {
    // Declared before the run, the store is destroyed after it, so the preferences are unbound
    // while the store still exists.
    MemoryPreferenceStore store;
    BootRun run(store);
    // Counted while the scene is built, before a duplicate could have destroyed itself.
    std::size_t managersBuilt = 0;
    run.engine.registerScene("Boot", [&managersBuilt](Engine& engine) {
        buildBootScene(engine);
        managersBuilt = engine.findAll<SaveManager>().size();
    });
    // 4.9 s stops just short of the five-second change, and the further 0.2 s makes 5.1 s, just
    // past it.
    run.start("Boot", 4.9);
    EXPECT_EQ(managersBuilt, 1u);
    EXPECT_EQ(run.engine.activeScene(), "Boot");
    EXPECT_TRUE(run.device.busyIndicator().spinning);
    EXPECT_EQ(run.device.busyIndicator().style, BusyStyle::LargeInverted);
    expectFirstRunValues(store);

    run.runFor(0.2);
    EXPECT_EQ(run.engine.activeScene(), "MainMenu");
    EXPECT_FALSE(run.device.busyIndicator().spinning);
    expectFirstRunValues(store);
    // "Resources" marks a finished copy, which a fresh install has no reason to make.
    EXPECT_FALSE(store.hasKey("Resources"));
    EXPECT_TRUE(store.hasKey("save"));
    EXPECT_EQ(BootRun::storedRecord(store), SaveState{});
    // The real main menu clears this flag as it starts, so this checks the end state and not what
    // the boot did to it.
    EXPECT_FALSE(Preloader::fromPreloader);
    EXPECT_EQ(run.engine.findAll<SaveManager>().size(), 1u);
}

TEST(Boot, EveryStartBeforeACompletedLevelPutsTheFirstRunValuesBack) {
    MemoryPreferenceStore store;
    // A default record counts as no completed level, even though a save is present.
    BootRun::storeRecord(store, SaveState{});
    // The next four values differ from the first-run ones and must be overwritten: 7, 9 and 0
    // become 1, and the name goes back to the first weapon's. The values after them must survive
    // the boot.
    store.setInt("currentLevel", 7);
    store.setInt("nextLevel", 9);
    store.setInt("weaponEquipped-0", 0);
    store.setText("WeaponName", "枪3");
    store.setInt("weaponEquipped-2", 1);
    store.setInt("weaponUnlocked-2", 1);
    store.setInt("selectedWeaponIndex", 2);
    store.setInt("gold", 120);
    store.setInt("secretPoints", 30);
    store.setInt("Grenade", 4);
    store.setInt("Injection", 5);

    BootRun run(store);
    run.start("Boot", 5.1);
    EXPECT_EQ(run.engine.activeScene(), "MainMenu");
    expectFirstRunValues(store);
    EXPECT_EQ(store.getInt("weaponEquipped-2"), 1);
    EXPECT_EQ(store.getInt("weaponUnlocked-2"), 1);
    EXPECT_EQ(store.getInt("selectedWeaponIndex"), 2);
    EXPECT_EQ(store.getInt("gold"), 120);
    EXPECT_EQ(store.getInt("secretPoints"), 30);
    EXPECT_EQ(store.getInt("Grenade"), 4);
    EXPECT_EQ(store.getInt("Injection"), 5);
    EXPECT_FALSE(store.hasKey("Resources"));
    EXPECT_FALSE(Preloader::fromPreloader);
}

TEST(Boot, FirstStartAfterACompletedLevelCopiesTheRecordOnce) {
    struct Case {
        int cash, medicKit, grenade, weaponUnlocked;
        // Amounts are copied only above 1: cash 2 replaces gold 7, while cash 1 leaves it at 7,
        // and a grenade count of 1 or -4 creates no key. Weapons come from bits 0 to 9 and add to
        // those already owned: 65 is 64 + 1, so bits 0 and 6 join weapon 3 to give 0, 3 and 6. In
        // the third case bits 10 and 31 are ignored and only bit 1 counts.
        int gold, injection, grenades;  // expected; 0 for "Grenade" means still absent
        std::set<int> owned;
    };
    // The store holds gold 7, Injection 3, no grenades and weapon 3 before the boot.
    const Case cases[] = {
        {5, 2, 9, 65, 5, 2, 9, {0, 3, 6}},
        {1, 1, 1, 0, 7, 3, 0, {3}},
        {2, 0, -4, (1 << 10) | INT_MIN | 2, 2, 3, 0, {1, 3}},
        {0, 40, 2, 1023, 7, 40, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponUnlocked);
        MemoryPreferenceStore store;
        SaveState record;
        // This marks a completed level and so selects the copying path.
        record.loadFirstTime = 1;
        record.cash = c.cash;
        record.medicKit = c.medicKit;
        record.grenade = c.grenade;
        record.weaponUnlocked = c.weaponUnlocked;
        BootRun::storeRecord(store, record);
        store.setInt("gold", 7);
        store.setInt("Injection", 3);
        store.setInt("weaponUnlocked-3", 1);
        store.setInt("currentLevel", 12);

        BootRun run(store);
        leaveTheFlagToBeSeen(run);
        run.start("Boot", 4.9);
        EXPECT_EQ(run.engine.activeScene(), "Boot");
        // The constructor cleared the flag, so finding it false here and true 0.2 s later ties the
        // change to the end of the wait.
        EXPECT_FALSE(Preloader::fromPreloader);
        run.runFor(0.2);
        EXPECT_EQ(run.engine.activeScene(), "MainMenu");
        EXPECT_TRUE(Preloader::fromPreloader);

        EXPECT_EQ(store.getInt("Resources"), 1);
        EXPECT_EQ(store.getInt("gold"), c.gold);
        EXPECT_EQ(store.getInt("Injection"), c.injection);
        // An absent key also reads as 0, so its presence is checked separately from its value.
        EXPECT_EQ(store.hasKey("Grenade"), c.grenades != 0);
        EXPECT_EQ(store.getInt("Grenade"), c.grenades);
        EXPECT_EQ(ownedWeapons(store), c.owned);
        EXPECT_EQ(store.getInt("currentLevel"), 12) << "no first-run values after a level";
        EXPECT_FALSE(store.hasKey("WeaponName"));
        EXPECT_EQ(BootRun::storedRecord(store), record) << "the record itself is unchanged";
    }
}

TEST(Boot, LaterStartsDoNotCopyAgain) {
    MemoryPreferenceStore store;
    SaveState record;
    record.loadFirstTime = 1;
    record.cash = 50;
    // 1 << 8 sets bit 8 alone, which the first boot turns into "weaponUnlocked-8".
    record.weaponUnlocked = 1 << 8;
    BootRun::storeRecord(store, record);
    {
        // This run has a scope of its own because its destructor unbinds the preferences; ending
        // later, it would unbind the store from under the second run.
        BootRun run(store);
        run.start("Boot", 5.1);
    }
    ASSERT_EQ(store.getInt("gold"), 50);
    // Both keys now differ from the record, which still holds cash 50 and bit 8, so a second copy
    // would bring back 50 and 1.
    store.setInt("gold", 3);  // spent in the store
    store.setInt("weaponUnlocked-8", 0);

    BootRun again(store);
    leaveTheFlagToBeSeen(again);
    again.start("Boot", 5.1);
    EXPECT_EQ(again.engine.activeScene(), "MainMenu");
    // The new BootRun reset the flag, so this start raised it again although nothing was copied.
    EXPECT_TRUE(Preloader::fromPreloader);
    EXPECT_EQ(store.getInt("gold"), 3);
    EXPECT_EQ(store.getInt("weaponUnlocked-8"), 0);
}

TEST(Boot, AnotherFirstSceneFindsTheSaveManagerLoadedAsAtBoot) {
    {
        MemoryPreferenceStore fresh;
        BootRun first(fresh);
        // One frame in the main menu, with no boot before it, is enough for a default record to be
        // written to an empty store.
        first.start("MainMenu", BootRun::Frame);
        EXPECT_EQ(BootRun::storedRecord(fresh), SaveState{});
    }

    MemoryPreferenceStore store;
    SaveState record;
    record.loadFirstTime = 1;
    // 9.5 is exact in binary floating point, so the comparison below does not hang on rounding.
    record.sprintSpeed = 9.5f;
    BootRun::storeRecord(store, record);

    BootRun run(store);
    // This scene builds nothing, so the save manager found in it cannot come from the scene's own
    // builder.
    run.engine.registerScene("Elsewhere", [](Engine&) {});
    run.start("Elsewhere", BootRun::Frame);
    ASSERT_NE(SaveManager::Instance, nullptr);
    EXPECT_EQ(SaveManager::Instance->state, record);
    // The address is kept to show that later scenes keep this very object, rather than replace it
    // with an equal one.
    SaveManager* live = SaveManager::Instance;

    for (const char* scene : {"MainMenu", "Boot", "Elsewhere"}) {
        SCOPED_TRACE(scene);
        run.start(scene, BootRun::Frame);
        EXPECT_EQ(run.engine.activeScene(), scene);
        EXPECT_EQ(SaveManager::Instance, live);
        EXPECT_EQ(run.engine.findAll<SaveManager>().size(), 1u);
    }
}

TEST(Boot, TheMainMenuShowsTheBalancesAndLeadsIntoAMission) {
    MemoryPreferenceStore store;
    store.setInt("gold", 340);
    store.setInt("secretPoints", 12);
    store.setInt("Login", 1);
    store.setInt("levelUnlocked-0", 1);  // as the boot leaves it
    BootRun run(store);
    run.engine.registerScene("Game", [](Engine&) {});
    run.start("MainMenu", BootRun::Frame);
    EXPECT_EQ(run.engine.findPath("mainMenuGold")->get<Text>()->text, "340");
    EXPECT_EQ(run.engine.findPath("mainMenuSP")->get<Text>()->text, "12");
    // The two paths differ only in the case of their first letter, and the order of the presses
    // matters: the second one starts the five-second load.
    run.press("PlayButton");
    run.press("playButton");
    run.runFor(5.1);
    EXPECT_EQ(run.engine.activeScene(), "Game");
}

TEST(Boot, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromDefaults) {
    SaveState played;
    played.loadFirstTime = 1;
    played.cash = 900;
    const std::string valid = Helper::Encrypt(Helper::Serialize(played));
    std::string badPadding = valid;
    // The sixth character from the end lies before any '=' padding, of which Base64 has at most
    // two. Swapping it for a different letter keeps the text valid Base64 but changes the
    // encrypted bytes.
    badPadding[badPadding.size() - 6] = badPadding[badPadding.size() - 6] == 'A' ? 'B' : 'A';
    // The key is static, so it is put back after encrypting once under another; otherwise the
    // cases below would be encrypted with the wrong key too.
    const std::string testKey = Helper::hash;
    Helper::hash = "another key";
    const std::string otherKey = Helper::Encrypt(Helper::Serialize(played));
    Helper::hash = testKey;

    struct Case {
        const char* kind;
        std::string stored;
    };
    // The cases fail at successive stages: decoding, decrypting, parsing, then the checks on root,
    // size and DTD. The oversized one carries 70 * 1024 = 71680 dashes, above the limit of 65536
    // bytes.
    const Case cases[] = {
        {"not Base64", "this is not Base64!"},
        {"wrong key", otherKey},
        {"bad padding", badPadding},
        {"not XML", Helper::Encrypt("loadFirstTime=1")},
        {"another root", Helper::Encrypt("<Settings><cash>900</cash></Settings>")},
        {"over 64 KiB",
         Helper::Encrypt("<SaveState><cash>900</cash><!--" +
                         std::string(std::size_t{70} * 1024, '-') + "--></SaveState>")},
        {"with a DTD", Helper::Encrypt("<!DOCTYPE SaveState [<!ENTITY n \"900\">]>"
                                       "<SaveState><cash>&n;</cash></SaveState>")},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MemoryPreferenceStore store;
        store.setText("save", c.stored);

        BootRun run(store);
        run.start("Boot", 5.1);
        EXPECT_EQ(run.engine.activeScene(), "MainMenu");
        ASSERT_NE(SaveManager::Instance, nullptr);
        // Several cases carry cash 900, so a partly accepted record would differ from the default.
        EXPECT_EQ(SaveManager::Instance->state, SaveState{});
        EXPECT_TRUE(store.hasKey("save.unreadable"));
        // The rejected text is kept unchanged under its own key, while "save" already holds a
        // readable default record.
        EXPECT_EQ(store.getText("save.unreadable"), c.stored);
        EXPECT_EQ(BootRun::storedRecord(store), SaveState{});
        expectFirstRunValues(store);
        EXPECT_FALSE(store.hasKey("Resources"));
    }
}

}  // namespace
}  // namespace mg
