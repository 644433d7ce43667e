/*
 * Holds the in-memory and the SQLite preference store to the same behaviour by running one set of
 * parameterised tests against both. Each test gets its own temporary directory and a new store
 * made from the StoreKind under test, then works through the PreferenceStore interface only. A key
 * holds one value of one type: setting it again replaces both, and reading it as another type
 * gives that type's default, as if the key were absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/prefs/temp_dir.hpp"

using namespace std::string_literals;

namespace mg {
namespace {

// The behaviour every preference store owes the game, run against each store.
struct StoreKind {
    const char* name;
    // A factory rather than a finished store, so no values carry over between tests.
    std::function<std::unique_ptr<PreferenceStore>(const TempDir&)> make;
};

// A further store joins the whole suite with one entry here. The name becomes part of the test
// names, so it must consist of letters, digits or underscores.
const StoreKind Kinds[] = {
    {"Memory", [](const TempDir&) { return std::make_unique<MemoryPreferenceStore>(); }},
    {"Sqlite",
     [](const TempDir& dir) {
         return std::make_unique<SqlitePreferenceStore>(dir.path() / "prefs.sqlite3");
     }},
};

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before store: make needs it built, and as members are destroyed in
    // reverse order the store is gone before the directory object.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = GetParam().make(dir);
};

// The values differ from the defaults of their types, so a read that wrongly succeeds or fails
// shows in the result.
void set(PreferenceStore& store, PreferenceType type, const std::string& key) {
    switch (type) {
        case PreferenceType::Int:
            store.setInt(key, 42);
            break;
        case PreferenceType::Float:
            store.setFloat(key, 2.5f);
            break;
        case PreferenceType::Text:
            store.setText(key, "枪1");
            break;
    }
}

TEST_P(EveryStore, AbsentKeyReadsDefaults) {
    EXPECT_FALSE(store->hasKey("Experience"));
    EXPECT_EQ(store->typeOf("Experience"), std::nullopt);
    EXPECT_EQ(store->getInt("Experience"), 0);
    EXPECT_EQ(store->getFloat("Val"), 0.0f);
    EXPECT_EQ(store->getText("Name"), "");
}

TEST_P(EveryStore, KeyOfOneTypeReadsAbsentThroughTheOthers) {
    for (const auto type : {PreferenceType::Int, PreferenceType::Float, PreferenceType::Text}) {
        // One key per type, all in the same store, so the keys of earlier rounds are still present
        // in later ones.
        const std::string key = "key" + std::to_string(static_cast<int>(type));
        SCOPED_TRACE(key);
        set(*store, type, key);
        EXPECT_TRUE(store->hasKey(key));
        EXPECT_EQ(store->typeOf(key), type);
        EXPECT_EQ(store->getInt(key), type == PreferenceType::Int ? 42 : 0);
        EXPECT_EQ(store->getFloat(key), type == PreferenceType::Float ? 2.5f : 0.0f);
        EXPECT_EQ(store->getText(key), type == PreferenceType::Text ? "枪1" : "");
    }
}

TEST_P(EveryStore, SetReplacesValueAndType) {
    store->setInt("gold", 100);
    store->setInt("gold", 250);
    EXPECT_EQ(store->getInt("gold"), 250);

    store->setText("gold", "250");
    EXPECT_EQ(store->typeOf("gold"), PreferenceType::Text);
    // The text looks like a number but isn't converted, and the earlier integer 250 is gone too.
    EXPECT_EQ(store->getInt("gold"), 0);
    EXPECT_EQ(store->getText("gold"), "250");

    store->setFloat("gold", 0.75f);
    EXPECT_EQ(store->getText("gold"), "");
    EXPECT_EQ(store->getFloat("gold"), 0.75f);
}

TEST_P(EveryStore, DeleteRemovesOnlyThatKey) {
    store->setText("save", "c2F2ZQ==");
    // This key begins with the one deleted below, so a delete that matched by prefix would take it
    // along.
    store->setInt("saved", 1);
    store->deleteKey("save");
    // Deleting a key that was never set does nothing.
    store->deleteKey("never-stored");
    EXPECT_FALSE(store->hasKey("save"));
    EXPECT_EQ(store->typeOf("save"), std::nullopt);
    EXPECT_EQ(store->getText("save"), "");
    EXPECT_EQ(store->getInt("saved"), 1);

    store->setText("save", "bmV3");
    EXPECT_EQ(store->getText("save"), "bmV3");
}

TEST_P(EveryStore, KeysMatchExactlyAndByCase) {
    store->setText("Name", "Ada");
    store->setInt("levelUnlocked-1", 1);
    EXPECT_FALSE(store->hasKey("name"));
    // The stored key is a prefix of this one and the next is a prefix of the stored key; neither
    // may match.
    EXPECT_FALSE(store->hasKey("levelUnlocked-10"));
    EXPECT_FALSE(store->hasKey("levelUnlocked-"));
    EXPECT_EQ(store->getText("Name"), "Ada");
}

TEST_P(EveryStore, IntegersKeepTheirFullRange) {
    // The extremes catch a detour through float, which can't hold 2147483647 and would round it to
    // 2147483648.
    for (const int value :
         {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(value);
        store->setInt("n", value);
        EXPECT_EQ(store->getInt("n"), value);
    }
}

TEST_P(EveryStore, FloatsComeBackBitForBit) {
    using limits = std::numeric_limits<float>;
    // 0.1f and 1/3 show digits lost in a short decimal form; the smallest denormal shows a flush
    // to zero.
    for (const float value : {0.1f, 1.0f / 3.0f, -0.0f, limits::denorm_min(), limits::max(),
                              limits::lowest(), limits::infinity(), -limits::infinity()}) {
        SCOPED_TRACE(value);
        store->setFloat("Val", value);
        const float read = store->getFloat("Val");
        EXPECT_EQ(read, value);
        // -0.0 == 0.0 holds, so the comparison above can't see a lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    // "Val" is a division that can meet 0 / 0.
    store->setFloat("Val", limits::quiet_NaN());
    // NaN is unequal to itself, so it needs isnan. SQLite turns a bound NaN into NULL, so storing
    // it as a plain REAL would lose it.
    EXPECT_TRUE(std::isnan(store->getFloat("Val")));
}

TEST_P(EveryStore, TextIsStoredLiterally) {
    // The s suffix on the text with a nul keeps its full length; as a plain literal it would end
    // at the nul. The last entry is 65536 characters long.
    const std::string texts[] = {
        "",
        "枪1",
        "你叫什么名字？",
        "'; DROP TABLE preference; --",
        R"("double" 'single' `back` \ % _ * ?)",
        "<size=40><color=orange>5</color></size>",
        "nul\0inside"s,
        std::string(std::size_t{64} * 1024, 'x'),
    };
    for (const std::string& text : texts) {
        // Shortened, so a failure doesn't print the longest text in its trace.
        SCOPED_TRACE(text.substr(0, 40));
        store->setText("Name", text);
        EXPECT_TRUE(store->hasKey("Name"));
        EXPECT_EQ(store->getText("Name"), text);
    }
    store->setText("'; DROP TABLE preference; --", "键");
    EXPECT_EQ(store->getText("'; DROP TABLE preference; --"), "键");
    // The last text of the loop is still there, so the key that looks like SQL was taken as a
    // plain name.
    EXPECT_EQ(store->getText("Name"), texts[std::size(texts) - 1]);
}

INSTANTIATE_TEST_SUITE_P(Stores, EveryStore, ::testing::ValuesIn(Kinds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace mg
