/*
 * Runs six tasks, two at a time, in child processes and checks that answers come back in task
 * order.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "sim/process_pool.hpp"

namespace mg::sim {
namespace {

TEST(ProcessPool, EachTaskAnswersFromItsOwnProcess) {
    const pid_t parent = ::getpid();
    std::vector<int> reported;
    const auto answers = runInProcesses(
        6, 2,
        [parent](int task) -> std::string {
            // _exit ends the child at once, without running exit handlers copied from the parent.
            if (task == 3) ::_exit(3);  // a run that dies gives no answer
            if (::getpid() == parent) return "ran in the parent";
            return std::to_string(task * task);
        },
        [&](int finished) { reported.push_back(finished); });
    const std::optional<std::string> expected[] = {"0", "1", "4", std::nullopt, "16", "25"};
    ASSERT_EQ(answers.size(), std::size(expected));
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], expected[i]) << i;
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace mg::sim
