/*
 * Judges the window by the name of SDL's current video driver, unless a non-empty SDL_VIDEODRIVER
 * settles the answer first.
 */
#include "app/display_check.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace mg {

bool windowIsVisible() {
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    return name != "offscreen" && name != "dummy";
}

}  // namespace mg
