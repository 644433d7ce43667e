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
        std::chrono::steady_clock::time_point returned;
        std::thread comeBack([&] {
            std::this_thread::sleep_for(Away);
            returned = std::chrono::steady_clock::now();
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
        const auto started = std::chrono::steady_clock::now();
        const int exitCode = host.play();
        const auto ended = std::chrono::steady_clock::now();
        comeBack.join();

        EXPECT_EQ(exitCode, 0);
        EXPECT_GE(ended - started, Away) << "the host waited for the window to come back";
        // The game time is the first frame's step of 1/60 s and the real time of the two
        // frames after the return, however slow they are (an emulated processor takes a
        // tenth of a second and more). Counting the time away would have added a third of
        // a second, the clock's longest step, beyond the time since the return.
        const double sinceReturn = std::chrono::duration<double>(ended - returned).count();
        EXPECT_LE(host.engine().clock().gameTime(), 1.0 / 60.0 + sinceReturn);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace mg
