#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace mg {

// What a shell command printed and how it ended, for the tests that run the game as a child.
struct CommandRun {
    int exitCode = -1;  // -1 when it did not start or did not end by itself
    std::string output;
};

inline CommandRun runCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace mg
