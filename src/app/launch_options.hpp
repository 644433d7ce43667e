#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mg {

// What the command line asked for.
struct LaunchOptions {
    std::filesystem::path dataDir;       // empty: the standard per-user data directory
    std::filesystem::path settingsFile;  // an optional user settings file over the defaults
    std::filesystem::path scriptFile;    // run a QA script instead of playing
    std::filesystem::path screenshotFile;
    std::filesystem::path replayFile;  // play a recorded mission again instead
    std::filesystem::path recordFile;  // record the first mission here, not among the kept ones
    bool recordMissions = true;        // plain play keeps its missions' recordings
    std::string scene;                 // start here instead of "Boot"
    int level = 0;                     // > 0: store it in "currentLevel" and start in "Game"
    bool headless = false;
    bool windowed = false;  // a window even with --script
    int width = 1280, height = 720;
    bool autoplay = false;
    std::optional<std::uint32_t> seed;
    int frames = 0;  // > 0: stop after this many frames
    double fps = 60.0;
    bool showFps = false;
    std::string notch;  // a simulated display notch in a window: "left", "right" or none
    int maxFps = 60;    // the window's frame cap; 0 lifts it (benchmarks)
};

// Parses argv; on --help (0) or a mistake (2, a usage error) it prints and returns the
// exit code to end with.
std::optional<int> parseLaunchOptions(int argc, char** argv, LaunchOptions& options);

}  // namespace mg
