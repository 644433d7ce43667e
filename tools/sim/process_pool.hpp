#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mg::sim {

// Runs tasks 0 to count - 1, each in a child process of its own, at most `jobs` at a time.
// A task's answer is the one line it returns; the child is forked from this process, so
// call this before anything here has started a thread. `done` is told how many tasks have
// finished each time one does. A task whose process died or answered nothing has no answer.
std::vector<std::optional<std::string>> runInProcesses(
    int count, int jobs, const std::function<std::string(int task)>& task,
    const std::function<void(int finished)>& done);

}  // namespace mg::sim
