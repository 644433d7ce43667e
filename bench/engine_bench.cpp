#include <benchmark/benchmark.h>

#include "platform/engine/engine.hpp"

namespace mg {
namespace {

// A component with a little per-frame work, so the frame cost is the engine's own.
class Spinner : public Component {
protected:
    void onFrame() override { object().transform.position.x += 0.001f; }
};

void EngineFrameWithThousandObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) engine.createObject("object").add<Spinner>();
    engine.frame(1.0 / 60.0);
    for (auto _ : state) engine.frame(1.0 / 60.0);
}
BENCHMARK(EngineFrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
