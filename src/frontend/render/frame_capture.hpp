#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace mg {

// A copy of the frame in the back buffer, opaque RGBA with the top row first (GL reads
// bottom row first; the copy is flipped so that it reads like the screen).
struct FrameCapture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    // Reads the bound framebuffer of this size; call after drawing and before the swap.
    static FrameCapture readBack(glm::ivec2 size);

    // x, y in screen pixels from the top left.
    glm::u8vec4 pixel(int x, int y) const;
    // False (with the reason logged) when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;
};

}  // namespace mg
