/*
 * Reads the bound framebuffer into tightly packed RGBA bytes, top row first, and writes them out
 * as PNG. Reading must happen before the swap, while the frame is still in the buffer; afterwards
 * the capture stands on its own.
 */
#include "frontend/render/frame_capture.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace mg {

FrameCapture FrameCapture::readBack(glm::ivec2 size) {
    FrameCapture capture;
    // A negative size becomes an empty capture, which savePng refuses.
    capture.size = glm::max(size, glm::ivec2(0));
    const auto row = static_cast<std::size_t>(capture.size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * capture.size.y);
    // Rows then follow each other without padding, as the row arithmetic below expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, capture.size.x, capture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    capture.rgba.resize(bottomUp.size());
    // GL delivers the bottom row first: with 3 rows, row 0 comes from row 2.
    for (int y = 0; y < capture.size.y; ++y)
        std::memcpy(capture.rgba.data() + row * y, bottomUp.data() + row * (capture.size.y - 1 - y),
                    row);
    // The window's alpha channel means nothing once shown; a PNG must not come out see-through.
    for (std::size_t i = 3; i < capture.rgba.size(); i += 4) capture.rgba[i] = 255;
    return capture;
}

glm::u8vec4 FrameCapture::pixel(int x, int y) const {
    // In a picture 10 wide, (2, 1) starts at byte 48. Only the ends of the buffer are checked: an
    // x past the width reads from the next row.
    const std::size_t at = (static_cast<std::size_t>(y) * size.x + x) * 4;
    return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

bool FrameCapture::savePng(const std::filesystem::path& file) const {
    if (size.x <= 0 || size.y <= 0) return false;
    // SDL takes a mutable pointer but only reads the pixels to write the file.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y,
                                           32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "screenshot: %s", SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "screenshot %s: %s", file.c_str(),
                     IMG_GetError());
    // The surface only borrows the pixels, so freeing it leaves rgba intact.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace mg
