/*
 * Loads a fixed set of square pictures into the layers of one GL texture array, so that a shader
 * picks a picture by layer number. The constructor reserves storage for the whole array, fills the
 * layers in order through readLayer, then builds the mipmaps. A picture that fails to load comes
 * back as an empty vector, and filler pixels go into its layer instead of stopping the load.
 */
#include "frontend/world/world_texture_array.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/world/world_textures.hpp"

namespace mg {

namespace {

constexpr int Size = world_textures::Size;
// The solid shader doubles a surface's texel, so 2 * 128 / 255 is about 1.004 and the instance's
// colour comes through almost unchanged.
constexpr std::uint8_t MidGrey = 128;

// The picture's pixels as straight RGBA, rows top first; empty when it cannot be used.
std::vector<std::uint8_t> readLayer(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "texture %s: %s", file.c_str(), IMG_GetError());
        return {};
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the GL_RGBA upload
    // with GL_UNSIGNED_BYTE expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    std::vector<std::uint8_t> pixels;
    if (rgba->w == Size && rgba->h == Size) {
        pixels.resize(static_cast<std::size_t>(Size) * Size * 4);
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
        // Copied row by row because a surface's pitch may exceed its 1024 bytes of pixels, while
        // the upload takes tightly packed rows.
        for (int y = 0; y < Size; ++y)
            std::copy_n(source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, Size * 4,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * Size * 4);
    } else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "texture %s is not %dx%d", file.c_str(), Size,
                    Size);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

WorldTextureArray::WorldTextureArray(const std::filesystem::path& assetsDir) {
    const auto layers = static_cast<GLsizei>(world_textures::Names.size());
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, Size, Size, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // A surface whose texture is missing shows its plain colour; a sprite or the clouds,
    // nothing.
    const std::vector<std::uint8_t> grey(static_cast<std::size_t>(Size) * Size * 4, MidGrey);
    const std::vector<std::uint8_t> clear(grey.size(), 0);
    for (GLsizei layer = 0; layer < layers; ++layer) {
        const std::string name(world_textures::Names[static_cast<std::size_t>(layer)]);
        const std::vector<std::uint8_t> pixels =
            readLayer(assetsDir / "textures" / (name + ".png"));
        // Layers 0 to 7 fall back to grey and 8 to 11 to zero alpha, which makes a sprite or cloud
        // invisible.
        const std::vector<std::uint8_t>& missing =
            layer < world_textures::SurfaceCount ? grey : clear;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, Size, Size, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.empty() ? missing.data() : pixels.data());
    }
    // Derives the smaller levels from level 0, so it must follow the last layer's upload.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    // The nearest mip level, filtered within it: far walls stay calm, and the software
    // rasteriser reads one level per pixel, not two.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Box coordinates are metres divided by the tile size and run past 1: 5 m of concrete at 2 m a
    // tile spans 2.5 repeats.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

WorldTextureArray::~WorldTextureArray() {
    glDeleteTextures(1, &texture);
}

// Leaves unit as the active texture unit, so later texture binds land there until another is
// selected.
void WorldTextureArray::bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
}

}  // namespace mg
