#pragma once
#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace mg {

// The resizable window with its OpenGL ES 3.0 context, current on the calling thread for
// the window's life. Works on a desktop, under a virtual X server, and with SDL's offscreen
// video driver (no display at all).
class GlWindow {
public:
    // Throws std::runtime_error saying which step failed and why.
    GlWindow(const std::string& title, glm::ivec2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window; }
    // Pixels to render into; more than windowSize() on a high-density screen.
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    // Drawable pixels per window coordinate (events arrive in window coordinates).
    glm::vec2 pixelsPerPoint() const;
    // Whether the driver syncs swaps to the display (it does not on a software renderer).
    bool hasVsync() const { return vsync; }
    // Fullscreen at the desktop's own resolution, or back to the window it was.
    void setFullscreen(bool on);
    bool fullscreen() const;
    // The refresh rate of the display the window is on; 0 when the system does not say.
    int displayRate() const;
    void swap();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool vsync = false;
};

}  // namespace mg
