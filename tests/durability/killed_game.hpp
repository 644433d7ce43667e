#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace mg {

// What one run of the game under a QA script left behind when it was killed.
struct KilledRun {
    // Every line the script printed, the ones still in the pipe at the kill included: each
    // stands for a command that had returned.
    std::vector<std::string> printed;
    // The run ended by itself before the kill came (its script was too short).
    bool endedEarly = false;
    int exitCode = 0;    // when it ended early by itself
    int endSignal = 0;   // the signal that ended it, when one did
    std::string errors;  // what it wrote to its standard error
};

// Runs the game headless under script on dataDir and sends it SIGKILL after delay.
KilledRun runAndKill(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                     std::chrono::milliseconds delay);

// The store file's own verdict, as SQLite's integrity check gives it ("ok" when healthy).
std::string storeIntegrity(const std::filesystem::path& file);

// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace mg
