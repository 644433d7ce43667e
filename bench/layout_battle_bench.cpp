#include <benchmark/benchmark.h>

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

// The real game, headless, on layout 30 in a fresh data directory, with the starting
// rifle owned. The player cannot die, so that every measured frame is one of play.
class Mission {
public:
    explicit Mission(bool botPlays) : bot(botPlays) { start(); }

    void frame() {
        host->step(Frame);
        GameManager::Instance->fpsPlayer->hitPoints = FirstPersonPlayer::FullHitPoints;
    }
    bool over() const { return GameManager::Instance->isLevelCompleted; }

    void start() {
        host.reset();
        host = bench::startHeadlessLevel(dir.path(), bench::BusiestLayout);
        if (bot) GameManager::Instance->fpsPlayer->object().get<AutoplayBot>()->setEnabled(true);
        // Past the start-up: the weapon is up and the bot has surveyed the level.
        for (int i = 0; i < 30; ++i) frame();
    }

private:
    bool bot;
    bench::TempDataDir dir{"mg-battle-bench"};
    std::unique_ptr<GameHost> host;
};

// Enemies patrol their routes; nobody has noticed the player yet.
void BM_Layout30Patrol(benchmark::State& state) {
    Mission mission(false);
    for (auto _ : state) mission.frame();
}
BENCHMARK(BM_Layout30Patrol)->Unit(benchmark::kMicrosecond);

// The bot fights the whole layout: rays, bursts, deaths and falling bodies. A finished
// mission starts again outside the measured time.
void BM_Layout30Battle(benchmark::State& state) {
    Mission mission(true);
    for (auto _ : state) {
        mission.frame();
        if (mission.over()) {
            state.PauseTiming();
            mission.start();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Layout30Battle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
