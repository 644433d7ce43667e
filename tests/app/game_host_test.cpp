#include "app/game_host.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/engine/engine.hpp"

namespace mg {
namespace {

void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

// A phone stops an app it sends to the background; a minimised window does the same here.
TEST(GameHost, AWindowInTheBackgroundRunsNoFrameAndItsTimeAwayIsNotGameTime) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    // The video system and the GL driver stay loaded past the host, so that the driver's
    // own allocations are still its own when the sanitizer build checks for leaks at exit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)
        GTEST_SKIP() << "no window here: " << SDL_GetError();
    const auto data =
        std::filesystem::temp_directory_path() / ("mg-host-" + std::to_string(::getpid()));
    {
        LaunchOptions options;
        options.dataDir = data;
        options.scene = "WidgetGallery";
        options.width = 320;
        options.height = 180;
        options.frames = 3;
        GameHost host(options, false);
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // seen in the first frame
        constexpr auto Away = std::chrono::milliseconds(1000);
        std::thread comeBack([&] {
            std::this_thread::sleep_for(Away);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
        const auto started = std::chrono::steady_clock::now();
        const int exitCode = host.play();
        const auto took = std::chrono::steady_clock::now() - started;
        comeBack.join();

        EXPECT_EQ(exitCode, 0);
        EXPECT_GE(took, Away) << "the host waited for the window to come back";
        // Two frames after the return, each a few milliseconds; counting the time away
        // would have added at least a third of a second (the clock's longest step).
        EXPECT_LT(host.engine().clock().gameTime(), 0.25);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace mg
