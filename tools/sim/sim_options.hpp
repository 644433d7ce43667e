#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mg::sim {

// What the simulator's command line asked for.
struct SimOptions {
    int runs = 5;  // per layout and hand
    std::vector<std::string> profiles{"novice", "competent", "expert"};
    int jobs = 0;                                // processes at a time; 0: one per core
    std::filesystem::path out = "docs/balance";  // the committed report, from the top of the tree
    std::uint32_t seed = 1;
};

// Parses argv; on --help (0) or a mistake (2) it prints and returns the exit code.
std::optional<int> parseSimOptions(int argc, char** argv, SimOptions& options);

}  // namespace mg::sim
