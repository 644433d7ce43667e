#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_host.hpp"
#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_gatherer.hpp"
#include "platform/prefs/preference_store.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int BusiestLayout = 30;  // twenty enemies and the most level boxes
constexpr glm::vec2 Screen{1280.0f, 720.0f};

// Layout 30 headless and past its start-up, for the world renderer's work on the CPU: the
// culling and the instance lists that one frame hands to the GPU.
class Layout {
public:
    Layout() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mg-gather-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        dir = pattern;
        LaunchOptions options;
        options.dataDir = dir;
        options.level = BusiestLayout;
        options.headless = true;
        host = std::make_unique<GameHost>(options, false);
        host->store().setInt("weaponUnlocked-0", 1);
        host->start();
        for (int i = 0; i < 30; ++i) host->step(Frame);
    }
    ~Layout() {
        host.reset();
        std::filesystem::remove_all(dir);
    }
    const Engine& engine() { return host->engine(); }

private:
    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
};

// One frame's gathering of the busiest layout, the scene unchanged since the last frame
// (the usual case: the shape lists are kept).
void BM_GatherBusiestLayout(benchmark::State& state) {
    Layout layout;
    WorldGatherer gatherer;
    WorldFrame frame;
    for (auto _ : state) {
        gatherer.gather(layout.engine(), Screen, frame);
        benchmark::DoNotOptimize(frame.solid.boxes.data());
    }
    state.counters["instances"] =
        static_cast<double>(frame.solid.size() + frame.seeThrough.size() + frame.handSolid.size());
}
BENCHMARK(BM_GatherBusiestLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
