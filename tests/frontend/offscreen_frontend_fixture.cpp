#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "offscreen_frontend.hpp"

namespace mg::test {

std::unique_ptr<Frontend> openOffscreenFrontend(glm::ivec2 screen,
                                                const std::filesystem::path& assets,
                                                std::string& whyNot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The software GL driver renders on this thread and keeps no shader cache on disk: its
    // worker threads, alive at exit, can crash the sanitizer build's leak checker while it
    // stops the world, and tests write nothing outside their own directories.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    std::filesystem::create_directories(assets / "pictures");
    // The video system and the GL driver stay loaded until the process ends (SDL unloads the
    // driver with the last window otherwise), so that the driver's own allocations are still
    // attributed to it at exit and the leak check's suppressions apply.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    try {
        FrontendOptions options;
        options.width = screen.x;
        options.height = screen.y;
        options.assetsDir = assets;
        options.maxFps = 0;
        return std::make_unique<Frontend>(options);
    } catch (const std::runtime_error& e) {
        whyNot = e.what();
        return nullptr;
    }
}

std::string showPixel(glm::u8vec4 p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

}  // namespace mg::test
