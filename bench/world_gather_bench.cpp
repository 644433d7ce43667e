#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_host.hpp"
#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_gatherer.hpp"
#include "headless_level.hpp"
#include "temp_data_dir.hpp"

namespace mg {
namespace {

constexpr glm::vec2 Screen{1280.0f, 720.0f};

// Layout 30 headless and past its start-up, for the world renderer's work on the CPU: the
// culling and the instance lists that one frame hands to the GPU.
class Layout {
public:
    Layout() : host(bench::startHeadlessLevel(dir.path(), bench::BusiestLayout)) {
        for (int i = 0; i < 30; ++i) host->step(bench::Frame);
    }
    const Engine& engine() { return host->engine(); }

private:
    bench::TempDataDir dir{"mg-gather-bench"};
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
