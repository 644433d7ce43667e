#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_host.hpp"
#include "gameplay/autoplay/autoplay_bot.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "headless_level.hpp"
#include "mission/game_manager.hpp"
#include "temp_data_dir.hpp"

namespace mg {
namespace {

using bench::Frame;

// The bot fights layout 30 headless, recorded as plain play records it (range 1) or not
// (range 0, the reference of the same run): the difference is the recording's cost per
// frame. The recorded run also reports the recording's size: its header (the store and
// clock it starts from) and the bytes a minute of play adds.
void BM_Layout30BattleRecording(benchmark::State& state) {
    const bool recorded = state.range(0) == 1;
    bench::TempDataDir dir("mg-recording-bench");
    std::unique_ptr<GameHost> host;
    std::uintmax_t headerBytes = 0;
    long framesPlayed = 0;
    auto start = [&] {
        host.reset();
        LaunchOptions options;
        options.dataDir = dir.path();
        options.level = bench::BusiestLayout;
        options.headless = true;
        options.recordMissions = recorded;
        host = std::make_unique<GameHost>(options, false);
        host->store().setInt("weaponUnlocked-0", 1);
        host->start();
        host->step(Frame);
        GameManager::Instance->fpsPlayer->object().get<AutoplayBot>()->setEnabled(true);
        if (recorded) headerBytes = std::filesystem::file_size(host->missionRecorder()->file());
        framesPlayed = 0;
    };
    start();
    for (auto _ : state) {
        host->step(Frame);
        ++framesPlayed;
        // The player cannot die, so that every measured frame is one of play.
        GameManager::Instance->fpsPlayer->hitPoints = FirstPersonPlayer::FullHitPoints;
        if (GameManager::Instance->isLevelCompleted) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
    }
    if (recorded && framesPlayed >= 60) {
        const auto bytes = std::filesystem::file_size(host->missionRecorder()->file());
        const double minutes = static_cast<double>(framesPlayed) / 3600.0;
        state.counters["header_bytes"] = static_cast<double>(headerBytes);
        state.counters["bytes_per_minute"] = static_cast<double>(bytes - headerBytes) / minutes;
    }
}
BENCHMARK(BM_Layout30BattleRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
