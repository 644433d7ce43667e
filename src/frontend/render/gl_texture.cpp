#include "frontend/render/gl_texture.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace mg {

GlTexture::GlTexture(int width, int height, const std::uint8_t* rgba, int rowPixels)
    : w(width), h(height) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

GlTexture GlTexture::fromSurface(SDL_Surface& surface) {
    // Premultiplied in place: in the caller's surface when it is RGBA already, else in the
    // converted copy. No other copy is made, so a big picture is held twice at most (here
    // and in the driver) while it uploads.
    SDL_Surface* converted = nullptr;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!converted)
            throw std::runtime_error(std::string("cannot convert picture: ") + SDL_GetError());
    }
    SDL_Surface& rgba = converted ? *converted : surface;
    for (int y = 0; y < rgba.h; ++y) {
        auto* pixel =
            static_cast<std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
        }
    }
    GlTexture texture(rgba.w, rgba.h, static_cast<const std::uint8_t*>(rgba.pixels),
                      rgba.pitch / 4);
    if (converted) SDL_FreeSurface(converted);
    return texture;
}

void GlTexture::release() {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
}

}  // namespace mg
