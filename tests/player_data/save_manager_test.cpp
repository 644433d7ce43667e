/*
 * Runs SaveManager against a store in memory, in some tests through engine scenes and in others as
 * a bare object whose Load and Save are called directly. A typical test puts encrypted text under
 * "save", lets a manager load it, then compares the manager's state and the texts left in the
 * store. The managers reach the store through Prefs and the key through Helper::hash, both static,
 * so the fixture sets them before any scene loads and resets them at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/helper.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_fixture.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/unreadable_saves.hpp"

namespace mg {
namespace {

// An engine on a memory store, with scenes that hold save managers.
class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        Helper::hash = shippedPassPhrase();
        Prefs::bind(&store);
        engine.registerScene("One", [](Engine& e) { addManager(e, "SaveManager"); });
        engine.registerScene("Two", [](Engine& e) {
            addManager(e, "First");
            addManager(e, "Second");
        });
        engine.registerScene("Empty", [](Engine&) {});
    }
    // This body runs before the members are destroyed, so managers still held by the engine go
    // away with no store bound.
    ~SaveManagerTest() override {
        Prefs::bind(nullptr);
        Helper::hash.clear();
    }

    static SaveManager& addManager(Engine& e, std::string name) {
        return e.createObject(std::move(name)).add<SaveManager>();
    }
    void load(const char* scene) {
        engine.loadScene(scene);
        engine.frame(1.0 / 60.0);
    }
    // Both value() calls throw on an unreadable record, which fails the test at once.
    static SaveState storedRecord() {
        return Helper::Deserialize<SaveState>(Helper::Decrypt(Prefs::getText(keys::save)).value())
            .value();
    }

    // Declared before the engine and so destroyed after it.
    MemoryPreferenceStore store;
    Engine engine;
};

TEST_F(SaveManagerTest, FreshInstallStoresTheDefaultRecord) {
    load("One");
    ASSERT_NE(SaveManager::Instance, nullptr);
    EXPECT_EQ(SaveManager::Instance->state, SaveState{});
    // The key is written out here, not taken from keys::save, so renaming the constant's text
    // would fail the test.
    ASSERT_TRUE(store.hasKey("save"));
    EXPECT_EQ(storedRecord(), SaveState{});
    // A missing record is not an unreadable one, so no copy is made.
    EXPECT_FALSE(store.hasKey("save.unreadable"));
}

TEST_F(SaveManagerTest, LoadsTheStoredRecordAndSavesWhatCallersChange) {
    SaveState record;
    record.loadFirstTime = 1;
    record.soundFxVolume = 0.3f;
    record.sprintSpeed = 9.25f;
    store.setText("save", Helper::Encrypt(Helper::Serialize(record)));
    load("One");
    EXPECT_EQ(SaveManager::Instance->state, record);

    SaveManager::Instance->state.nextButtonPressed = 1;
    SaveManager::Instance->Save();
    // Comparing texts works because encryption is deterministic: equal records under one key give
    // equal text.
    const std::string once = store.getText("save");
    SaveManager::Instance->Save();
    EXPECT_EQ(store.getText("save"), once) << "the same record stores the same text";
    record.nextButtonPressed = 1;
    EXPECT_EQ(storedRecord(), record);
}

// A sprint speed no slider gives loads as the default, and a broken value set in memory
// is put back before it is stored; the other settings stay as they were.
TEST_F(SaveManagerTest, SettingsOutsideTheirSlidersAreNeitherLoadedNorStored) {
    // The value 0.1 is finite and harmless-looking but lies below the sliders of both fields it is
    // put into.
    for (const float broken : {1.0e8f, std::nanf(""), INFINITY, 0.1f}) {
        SCOPED_TRACE(broken);
        SaveState record;
        record.soundFxVolume = 0.3f;
        record.sprintSpeed = broken;
        store.setText("save", Helper::Encrypt(Helper::Serialize(record)));
        SaveManager manager;
        manager.Load();
        EXPECT_FLOAT_EQ(manager.state.sprintSpeed, 7.5f);
        EXPECT_FLOAT_EQ(manager.state.soundFxVolume, 0.3f);

        manager.state.controlSensitivity = broken;
        manager.Save();
        EXPECT_FLOAT_EQ(manager.state.controlSensitivity, 2.0f);
        record.sprintSpeed = 7.5f;
        // Comparing whole records covers both repairs: sprintSpeed is back at 7.5,
        // controlSensitivity at its default of 2, and the volume is still 0.3. A NaN left in
        // either would make the records unequal.
        EXPECT_EQ(storedRecord(), record);
    }
}

// A pass phrase changed and changed back: each start meets a record it cannot read, and
// the player's own record is still there, under the first copy, to be read again.
TEST_F(SaveManagerTest, APassPhraseChangedAndBackLosesNoRecord) {
    SaveState players;
    players.loadFirstTime = 1;
    players.cash = 900;
    store.setText("save", Helper::Encrypt(Helper::Serialize(players)));
    const std::string playersText = store.getText("save");

    Helper::hash = "000000,.abc";
    // The new phrase cannot read the player's text, so Load moves it to the first copy and stores
    // a default record under the new phrase.
    SaveManager().Load();
    const std::string defaultsUnderNewPhrase = store.getText("save");
    Helper::hash = shippedPassPhrase();
    SaveManager manager;
    // Now that default record is the unreadable one. It takes the second number, as the first is
    // occupied by the player's text.
    manager.Load();

    // A kept copy is not restored by itself, even when the current phrase can read it.
    EXPECT_EQ(manager.state, SaveState{});
    EXPECT_EQ(store.getText("save.unreadable"), playersText);
    EXPECT_EQ(store.getText("save.unreadable-2"), defaultsUnderNewPhrase);
    EXPECT_EQ(Helper::Deserialize<SaveState>(*Helper::Decrypt(store.getText("save.unreadable"))),
              players);
}

// Unreadable texts are kept in the order they came, each once; once every number is taken
// the seven oldest stay and the last number holds the newest.
TEST_F(SaveManagerTest, UnreadableCopiesKeepTheOldestAndStopAtTheCap) {
    struct Case {
        std::vector<std::string> stored;  // one start of the game each
        std::vector<std::string> kept;    // copies 1, 2, ... afterwards
    };
    const std::vector<std::string> many = {"t1", "t2", "t3", "t4", "t5",
                                           "t6", "t7", "t8", "t9", "t10"};
    // In the case of ten texts, t1 to t8 fill the eight numbers, then t9 and t10 each replace the
    // last, leaving t10 there. In the case after it, t2 and t8 come again but are already kept, so
    // nothing moves.
    const Case cases[] = {
        {{"t1"}, {"t1"}},
        {{"t1", "t2", "t3"}, {"t1", "t2", "t3"}},
        {{"t1", "t2", "t1", "t2"}, {"t1", "t2"}},
        {many, {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t10"}},
        {{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t2", "t8"},
         {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.size());
        MemoryPreferenceStore fresh;
        Prefs::bind(&fresh);
        for (const std::string& text : c.stored) {
            fresh.setText("save", text);
            SaveManager manager;
            manager.Load();
            EXPECT_EQ(manager.state, SaveState{});
        }
        std::vector<std::string> kept;
        // Looks one number past the cap, so a ninth copy would show up as an extra entry.
        for (int n = 1; n <= UnreadableSaves::MaxUnreadableSaves + 1; ++n)
            if (fresh.hasKey(UnreadableSaves::key(n)))
                kept.push_back(fresh.getText(UnreadableSaves::key(n)));
        EXPECT_EQ(kept, c.kept);
    }
    // The last case's store is gone by now, so Prefs must point to the fixture's again.
    Prefs::bind(&store);
}

TEST_F(SaveManagerTest, FirstLiveManagerWinsAndOutlivesSceneLoads) {
    load("Two");
    SaveManager* live = SaveManager::Instance;
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->object().name, "First");
    EXPECT_EQ(engine.find("Second"), nullptr) << "the copy destroys its own object";

    // This scene creates another manager, which has to give way to the one that survived from the
    // scene before.
    load("One");
    EXPECT_EQ(SaveManager::Instance, live);
    EXPECT_EQ(engine.findAll<SaveManager>().size(), 1u);
    load("Empty");
    EXPECT_EQ(SaveManager::Instance, live);
    EXPECT_NE(engine.find("First"), nullptr);

    // The object is gone after the next frame, so live must not be used from there on.
    engine.destroy(live->object());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(SaveManager::Instance, nullptr);
}

TEST_F(SaveManagerTest, WeaponBitsUseTheLowestFiveBitsOfTheIndex) {
    struct Case {
        int unlock;
        int bit;
        int weaponUnlocked;
    };
    // The index is taken modulo 32: 35 gives bit 3 and the value 8, and -1 has its low five bits
    // set, so it gives bit 31, the sign bit, hence INT_MIN.
    for (const Case c : {Case{3, 3, 8}, Case{35, 3, 8}, Case{33, 1, 2}, Case{31, 31, INT_MIN},
                         Case{-1, 31, INT_MIN}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.unlock);
        SaveManager manager;
        manager.UnlockWeapon(c.unlock);
        EXPECT_EQ(manager.state.weaponUnlocked, c.weaponUnlocked);
        EXPECT_TRUE(manager.isWeaponUnlocked(c.bit));
        EXPECT_TRUE(manager.isWeaponUnlocked(c.bit + 32));
        // For bit 31 this asks for index 32, which wraps to bit 0 and is still locked.
        EXPECT_FALSE(manager.isWeaponUnlocked(c.bit + 1));
    }
}

TEST_F(SaveManagerTest, UnlockingStaysInMemoryUntilSaved) {
    load("One");
    const std::string stored = store.getText("save");
    SaveManager::Instance->UnlockWeapon(6);
    SaveManager::Instance->UnlockWeapon(0);
    // Bits 6 and 0 together: 64 + 1, so the second unlock kept the first.
    EXPECT_EQ(SaveManager::Instance->state.weaponUnlocked, 65);
    EXPECT_EQ(store.getText("save"), stored);
}

TEST_F(SaveManagerTest, ResetDeletesTheStoredRecordOnly) {
    load("One");
    SaveManager::Instance->state.cash = 77;
    SaveManager::Instance->ResetSave();
    EXPECT_FALSE(store.hasKey("save"));
    EXPECT_EQ(SaveManager::Instance->state.cash, 77);

    // With nothing stored, Load drops the 77 still in memory and stores a default record again.
    SaveManager::Instance->Load();
    EXPECT_EQ(SaveManager::Instance->state, SaveState{});
    EXPECT_EQ(storedRecord(), SaveState{});
}

}  // namespace
}  // namespace mg
