#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/game_host.hpp"
#include "economy/piggy_bank.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "headless_level.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"
#include "temp_data_dir.hpp"

namespace mg::bench {
namespace {

constexpr int ResultsLevel = 4;  // an ordinary level: the results follow the banner at once

// Wins the mission and runs until the results screen is up with the bank filling.
void reachResults(GameHost& host, benchmark::State& state) {
    host.start();
    host.step(Frame);
    for (EnemyHealth* enemy : host.engine().findAll<EnemyHealth>())
        if (enemy->enabled()) enemy->Die();
    for (int frame = 0; frame < 600; ++frame) {
        host.step(Frame);
        const GameManager* game = GameManager::Instance;
        if (game && game->levelCompletePanel->activeInScene()) return;
    }
    state.SkipWithError("the results screen never showed");
}

// One frame of the results screen while the piggy bank fills, game logic and drawing at
// 1280 x 720 on the machine's GL driver (offscreen: no window system in the way).
void ResultsScreenFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TempDataDir data("results-frame");
    LaunchOptions options;
    options.dataDir = data.path();
    options.level = ResultsLevel;
    options.maxFps = 0;
    std::unique_ptr<GameHost> host;
    try {
        host = std::make_unique<GameHost>(options, false);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    reachResults(*host, state);
    for (auto _ : state) host->step(Frame);
}
BENCHMARK(ResultsScreenFrame)->Unit(benchmark::kMicrosecond);

// The same frame headless: the results screen's game logic alone.
void ResultsScreenLogicFrame(benchmark::State& state) {
    TempDataDir data("results-logic");
    LaunchOptions options;
    options.dataDir = data.path();
    options.level = ResultsLevel;
    options.headless = true;
    GameHost host(options, false);
    reachResults(host, state);
    for (auto _ : state) host.step(Frame);
}
BENCHMARK(ResultsScreenLogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg::bench
