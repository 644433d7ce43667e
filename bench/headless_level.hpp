#pragma once
#include <filesystem>
#include <memory>

#include "app/game_host.hpp"
#include "platform/prefs/preference_store.hpp"

namespace mg::bench {

constexpr double Frame = 1.0 / 60.0;
constexpr int BusiestLayout = 30;  // twenty enemies and the most level boxes

// The real game, headless, started on level with its data in dataDir and the starting rifle
// owned, after its first frame.
inline std::unique_ptr<GameHost> startHeadlessLevel(const std::filesystem::path& dataDir,
                                                    int level) {
    LaunchOptions options;
    options.dataDir = dataDir;
    options.level = level;
    options.headless = true;
    auto host = std::make_unique<GameHost>(options, false);
    host->store().setInt("weaponUnlocked-0", 1);
    host->start();
    host->step(Frame);
    return host;
}

}  // namespace mg::bench
