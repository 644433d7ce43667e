// The floor of a window on this machine: SDL2 with an OpenGL ES 3.0 context, set up as the
// game's window is (same attributes and flags), one frame cleared and swapped, then closed.
// scripts/perf measures its start to exit and its peak memory beside the game's.
//
//   marrowgate_bare_window [WIDTHxHEIGHT]      (default 1280x720)
#include <GLES3/gl3.h>
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// WIDTHxHEIGHT, both positive, and nothing after them; false for anything else (an
// overflowing number included, which sscanf would have taken as some other size).
bool readSize(const char* text, int& width, int& height) {
    const char* end = text + std::strlen(text);
    const auto w = std::from_chars(text, end, width);
    if (w.ec != std::errc() || w.ptr == end || *w.ptr != 'x') return false;
    const auto h = std::from_chars(w.ptr + 1, end, height);
    return h.ec == std::errc() && h.ptr == end && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    if (argc > 1 && !readSize(argv[1], width, height)) {
        std::fprintf(stderr, "usage: marrowgate_bare_window [WIDTHxHEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "marrowgate_bare_window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(
        "bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "marrowgate_bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
