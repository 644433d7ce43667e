#include "frontend/render/gl_texture.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw std::runtime_error(std::string("cannot convert picture: ") + SDL_GetError());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::uint8_t* out = pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4;
        for (int x = 0; x < rgba->w; ++x, row += 4, out += 4) {
            const unsigned alpha = row[3];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>((row[c] * alpha + 127) / 255);
            out[3] = row[3];
        }
    }
    GlTexture texture(rgba->w, rgba->h, pixels.data(), rgba->w);
    SDL_FreeSurface(rgba);
    return texture;
}

void GlTexture::release() {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
}

}  // namespace mg
