/*
 * Checks the static preference facade in both of its states: with no store bound, reads give the
 * type's default and writes vanish; with one bound, calls reach that store. The binding is shared
 * by the whole process, so the fixture undoes it after each test.
 */
#include "platform/prefs/prefs.hpp"

#include <gtest/gtest.h>

#include "platform/prefs/memory_preference_store.hpp"

namespace mg {
namespace {

class PrefsFacade : public ::testing::Test {
protected:
    // Runs before the member store is destroyed, so the facade is not left pointing at a dead
    // object.
    ~PrefsFacade() override { Prefs::bind(nullptr); }
    MemoryPreferenceStore store;
};

TEST_F(PrefsFacade, UnboundReadsDefaultsAndDropsWrites) {
    Prefs::bind(nullptr);
    Prefs::setInt("gold", 5);
    Prefs::setFloat("Val", 0.5f);
    Prefs::setText("Name", "Ada");
    Prefs::deleteKey("save");
    EXPECT_EQ(Prefs::store(), nullptr);
    EXPECT_EQ(Prefs::getInt("gold"), 0);
    EXPECT_EQ(Prefs::getFloat("Val"), 0.0f);
    EXPECT_EQ(Prefs::getText("Name"), "");
    EXPECT_FALSE(Prefs::hasKey("gold"));

    // Binding afterwards shows that the earlier write was dropped, not held back for the next
    // store.
    Prefs::bind(&store);
    EXPECT_FALSE(store.hasKey("gold"));
}

TEST_F(PrefsFacade, ForwardsToTheBoundStore) {
    Prefs::bind(&store);
    EXPECT_EQ(Prefs::store(), &store);
    Prefs::setInt("gold", 5);
    Prefs::setFloat("Val", 0.5f);
    Prefs::setText("Name", "枪1");
    store.setText("save", "record");
    Prefs::deleteKey("save");

    EXPECT_EQ(store.getInt("gold"), 5);
    EXPECT_EQ(Prefs::getInt("gold"), 5);
    EXPECT_EQ(Prefs::getFloat("Val"), 0.5f);
    EXPECT_EQ(Prefs::getText("Name"), "枪1");
    EXPECT_TRUE(Prefs::hasKey("Name"));
    EXPECT_FALSE(store.hasKey("save"));
}

}  // namespace
}  // namespace mg
