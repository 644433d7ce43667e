#include "player_data/player_name.hpp"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Only the names the game makes up are drawn in the player's language: anything else that
// merely starts like one is the player's own.
TEST(PlayerName, TellsAMadeUpNameFromATypedOne) {
    struct Case {
        const char* stored;
        bool madeUp;
    };
    const Case cases[] = {
        {"玩家1", true},      {"玩家9998", true},   {"玩家", false},
        {"玩家12345", false}, {"玩家12a", false},   {"老兵", false},
        {"玩家 12", false},   {"我是玩家1", false}, {"<b>玩家1</b>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isMadeUpName(c.stored), c.madeUp) << c.stored;
    EXPECT_TRUE(isMadeUpName(madeUpName(4711)));
}

}  // namespace
}  // namespace mg
