#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

struct SDL_Surface;

namespace mg {

// An RGBA texture with premultiplied alpha (so that linear filtering never darkens the
// edges of a cut-out); owns the GL object. Move-only.
class GlTexture {
public:
    GlTexture() = default;
    // rgba: width x height premultiplied RGBA8 pixels, rows top first, rowPixels apart.
    GlTexture(int width, int height, const std::uint8_t* rgba, int rowPixels);
    // Any SDL surface with straight alpha (a decoded picture, rendered text). An RGBA32
    // surface is premultiplied in place: its pixels are spent once this returns.
    static GlTexture fromSurface(SDL_Surface& surface);

    ~GlTexture() { release(); }
    GlTexture(GlTexture&& other) noexcept
        : texture(std::exchange(other.texture, 0)), w(other.w), h(other.h) {}
    GlTexture& operator=(GlTexture&& other) noexcept {
        if (this != &other) {
            release();
            texture = std::exchange(other.texture, 0);
            w = other.w;
            h = other.h;
        }
        return *this;
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return texture; }
    int width() const { return w; }
    int height() const { return h; }
    bool valid() const { return texture != 0; }

private:
    void release();

    GLuint texture = 0;
    int w = 0, h = 0;
};

}  // namespace mg
