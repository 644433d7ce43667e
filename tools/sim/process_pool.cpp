#include "sim/process_pool.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace mg::sim {

namespace {

// A running task: its process and the read end of the pipe it answers through.
struct Child {
    int task;
    pid_t pid;
    int answerPipe;
    std::string answer;
};

// In the child: runs the task and writes its answer; never returns.
[[noreturn]] void runChild(int writeEnd, int taskIndex,
                           const std::function<std::string(int)>& task) {
    int status = 0;
    try {
        std::string answer = task(taskIndex) + "\n";
        for (std::size_t written = 0; written < answer.size();) {
            const ssize_t n = ::write(writeEnd, answer.data() + written, answer.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                status = 1;
                break;
            }
            written += static_cast<std::size_t>(n);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marrowgate-sim: task %d: %s\n", taskIndex, error.what());
        status = 1;
    }
    ::close(writeEnd);
    // The parent's buffers and exit handlers are not the child's to run.
    ::_exit(status);
}

Child startChild(int taskIndex, const std::function<std::string(int)>& task) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid == 0) {
        ::close(ends[0]);
        runChild(ends[1], taskIndex, task);
    }
    ::close(ends[1]);
    return {taskIndex, pid, ends[0], {}};
}

// Reads what is there; true once the child has closed its end.
bool readAnswer(Child& child) {
    char buffer[512];
    const ssize_t n = ::read(child.answerPipe, buffer, sizeof buffer);
    if (n > 0) {
        child.answer.append(buffer, static_cast<std::size_t>(n));
        return false;
    }
    return !(n < 0 && errno == EINTR);
}

// Reaps the child; its answer counts only when it ended well with one whole line.
std::optional<std::string> finish(Child& child) {
    ::close(child.answerPipe);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended || child.answer.empty() || child.answer.back() != '\n') return std::nullopt;
    child.answer.pop_back();
    return std::move(child.answer);
}

// Starts tasks from next on while fewer than jobs run, up to count of them.
void startMore(std::vector<Child>& running, int& next, int count, int jobs,
               const std::function<std::string(int task)>& task) {
    while (next < count && static_cast<int>(running.size()) < std::max(jobs, 1)) {
        try {
            running.push_back(startChild(next, task));
            ++next;
        } catch (const std::system_error&) {
            // Out of processes or pipes for now: the running ones free some as they end.
            if (running.empty()) throw;
            return;
        }
    }
}

}  // namespace

std::vector<std::optional<std::string>> runInProcesses(
    int count, int jobs, const std::function<std::string(int task)>& task,
    const std::function<void(int finished)>& done) {
    std::vector<std::optional<std::string>> answers(static_cast<std::size_t>(count));
    std::vector<Child> running;
    std::vector<pollfd> watched;
    int next = 0, finished = 0;
    while (finished < count) {
        startMore(running, next, count, jobs, task);
        watched.clear();
        for (const Child& child : running) watched.push_back({child.answerPipe, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        for (std::size_t i = running.size(); i-- > 0;) {
            if (watched[i].revents == 0 || !readAnswer(running[i])) continue;
            answers[static_cast<std::size_t>(running[i].task)] = finish(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            if (done) done(++finished);
        }
    }
    return answers;
}

}  // namespace mg::sim
