/*
 * Sends a MissionResult through its one-line text form and back, and checks that fromLine gives no
 * result for a line that is not exactly whole.
 */
#include <gtest/gtest.h>

#include "sim/mission_result.hpp"

namespace mg::sim {
namespace {

TEST(MissionResult, TravelsAsOneLine) {
    MissionResult sent;
    sent.layout = 27;
    sent.profile = 2;
    sent.won = true;
    sent.seconds = 31.25;
    sent.health = 56.5f;
    sent.kills = sent.enemies = 15;
    sent.headShots = 27;
    sent.points = 1526;
    sent.gold = 127;
    sent.sp = 38;
    const auto received = MissionResult::fromLine(sent.toLine());
    ASSERT_TRUE(received.has_value());
    // Comparing the two lines covers every field that is written, without listing them again.
    EXPECT_EQ(received->toLine(), sent.toLine());
    EXPECT_TRUE(received->reason.empty());

    MissionResult lost = sent;
    lost.won = false;
    lost.reason = "health-floor";
    EXPECT_EQ(MissionResult::fromLine(lost.toLine())->reason, "health-floor");
}

TEST(MissionResult, APartOrGarbledLineIsNoResult) {
    const std::string whole = MissionResult{}.toLine();
    // In turn: nothing, a line cut off halfway, a field too many, and a letter where the layout
    // number should start.
    for (const std::string& line : {std::string(), whole.substr(0, whole.size() / 2),
                                    whole + " extra=1", "layout=x" + whole.substr(8)}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(MissionResult::fromLine(line).has_value());
    }
}

}  // namespace
}  // namespace mg::sim
