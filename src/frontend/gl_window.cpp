#include "frontend/gl_window.hpp"

#include <SDL.h>

#include <stdexcept>

namespace mg {
namespace {

#ifdef __ANDROID__
// A phone's game covers the whole screen: SDL's activity then hides the status and
// navigation bars in immersive mode, a swipe from the edge showing them for a moment.
constexpr Uint32 PlatformWindowFlags = SDL_WINDOW_FULLSCREEN_DESKTOP;
#else
constexpr Uint32 PlatformWindowFlags = 0;
#endif

[[noreturn]] void fail(const char* step) {
    throw std::runtime_error(std::string(step) + ": " + SDL_GetError());
}

}  // namespace

GlWindow::GlWindow(const std::string& title, glm::ivec2 size) {
    // A touch must stay a touch and the mouse a mouse: the input layer tells them apart.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A phone plays held sideways, either way round; the screen never turns upright.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        fail("cannot start the video system");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | PlatformWindowFlags);
    if (!window) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot create an OpenGL ES 3.0 context: " + reason);
    }
    vsync = SDL_GL_SetSwapInterval(1) == 0;
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GlWindow::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::windowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::vec2 GlWindow::pixelsPerPoint() const {
    // A drawable 2560 wide in a window 1280 wide gives 2. The floor of 1 avoids dividing by zero
    // when a window side is zero.
    return glm::vec2(drawableSize()) / glm::vec2(glm::max(windowSize(), glm::ivec2(1)));
}

void GlWindow::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

int GlWindow::displayRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace mg
