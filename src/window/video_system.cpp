/*
 * Starts SDL's video subsystem and turns a start without a usable display into an exception that
 * says what to change. The constructor lets SDL choose a driver, then judges the choice; the
 * helpers read the environment to tell whether a driver was requested and which message fits. The
 * destructor gives back what a successful constructor took.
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
    // A variable set to the empty string counts as not asked for.
    return asked && *asked;
}

bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A display that is named but does not answer (a stopped X server, another user's
// display) is told apart from none at all: the fixes differ.
std::string whyNoWindow() {
    const std::string x11 = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set; "
               "set one, or run with --headless";
    std::string named;
    if (!x11.empty()) named = "DISPLAY=" + x11;
    // DISPLAY=:1 and WAYLAND_DISPLAY=wl give "DISPLAY=:1, WAYLAND_DISPLAY=wl"; the comma appears
    // only when both are set.
    if (!wayland.empty()) named += (named.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + wayland);
    return "cannot reach the display (" + named +
           "): is it running, and may this user draw on it? Or run with --headless";
}

}  // namespace

VideoSystem::VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!driverAskedFor()) throw std::runtime_error(whyNoWindow());
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverAskedFor() && (!driver || showsNothing(driver))) {
        // A constructor that throws gets no destructor call, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(whyNoWindow());
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace mg
