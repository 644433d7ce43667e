/*
 * Starts SDL's video subsystem and then looks at which driver it settled on; that check is skipped
 * when the environment names one.
 */
#include "window/video_system.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mg {

namespace {

bool driverAskedFor() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable set to an empty string counts as not asked for.
    return asked && *asked;
}

bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

VideoSystem::VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverAskedFor() && (!driver || showsNothing(driver))) {
        // The destructor does not run when the constructor throws, so the subsystem is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "no display to open a window on: set DISPLAY, or run with --headless");
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace mg
