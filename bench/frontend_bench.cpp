/*
 * Measures how long the frontend takes to draw a menu built from scene objects, both from a cold
 * start and as a repeated frame. Both benchmarks build the same 24-button scene once, outside the
 * timed part, and draw it without running an engine frame. The cold start opens a new frontend in
 * each iteration, while the other keeps one open throughout. If no frontend can be opened, the
 * benchmark is skipped with the error's text.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "frontend/frontend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

// A menu-like screen: a background, a grid of buttons with labels, a rich-text title.
void buildMenu(Engine& engine, int buttons) {
    SceneObject& canvas = engine.createObject("Canvas");
    canvas.add<Canvas>();
    SceneObject& background = canvas.createChild("background");
    background.add<RectTransform>().stretchToParent();
    background.add<Image>().color = Color{0.1f, 0.12f, 0.15f, 1.0f};
    SceneObject& title = canvas.createChild("title");
    title.add<RectTransform>().pinTo({0.5f, 1.0f}, {0, -100}, {1600, 150});
    auto& titleText = title.add<Text>();
    titleText.text = "你的金币不够 <size=90><color=orange>40%</color></size> 充满";
    titleText.alignment = Text::Alignment::MiddleCenter;
    for (int i = 0; i < buttons; ++i) {
        SceneObject& button = canvas.createChild("button" + std::to_string(i));
        const int column = i % 6;  // six buttons to a row
        const int row = i / 6;
        // Button 7 has column 1 and row 1, so it is pinned at (500, 300); the last of 24, button
        // 23, is at (1700, 600).
        button.add<RectTransform>().pinTo({0.0f, 0.0f},
                                          {200.0f + 300.0f * static_cast<float>(column),
                                           150.0f + 150.0f * static_cast<float>(row)},
                                          {260, 110});
        button.add<Image>().color = Color{0.25f, 0.4f, 0.25f, 1.0f};
        SceneObject& label = button.createChild("label");
        label.add<RectTransform>().stretchToParent();
        auto& text = label.add<Text>();
        text.text = "第 " + std::to_string(i + 1) + " 关";
        text.alignment = Text::Alignment::MiddleCenter;
    }
}

// Returns null once a std::runtime_error has marked the benchmark as skipped, so callers must
// check the result and return without drawing.
std::unique_ptr<Frontend> openFrontend(benchmark::State& state) {
    // The final 0 keeps a driver already chosen in the environment. This has to come before the
    // Frontend is built, because SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    FrontendOptions options;
    options.maxFps = 0;
    try {
        return std::make_unique<Frontend>(options);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

// From opening the window to the first menu frame finished on the GPU.
void FrontendStartToFirstFrame(benchmark::State& state) {
    Engine engine;
    buildMenu(engine, 24);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto frontend = openFrontend(state);
        if (!frontend) return;
        frontend->draw(engine);
        // GL calls may return before the GPU has done the work; waiting here puts that work inside
        // the measured time.
        glFinish();
        // The clock is read while frontend is still alive, so destroying it at the end of the
        // iteration is not counted.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(FrontendStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// One frame of the same menu at 1280 x 720 once its textures are cached.
void FrontendMenuFrame(benchmark::State& state) {
    Engine engine;
    buildMenu(engine, 24);
    auto frontend = openFrontend(state);
    if (!frontend) return;
    // This untimed draw takes the first-use costs, and the glFinish after it keeps leftover GPU
    // work out of the first measured frame.
    frontend->draw(engine);
    glFinish();
    for (auto _ : state) {
        frontend->draw(engine);
        glFinish();
    }
}
BENCHMARK(FrontendMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
