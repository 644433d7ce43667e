/*
 * Shrinks, crops and converts pictures held as premultiplied bytes, four to a pixel. Each step
 * leaves its source as it was and returns a new buffer, so calls can be chained. Conversion to
 * straight alpha belongs last, since averaging the channels separately is right only while colour
 * is still premultiplied.
 */
#include "weapon_portraits/portrait_image.hpp"

#include <algorithm>

namespace mg::portraits {

// The factor must be at least 1. Division drops a remainder: 7 columns at factor 2 give 3, and the
// last source column is ignored.
PortraitImage PortraitImage::shrunk(int factor) const {
    PortraitImage small;
    small.size = size / factor;
    small.rgba.resize(static_cast<std::size_t>(small.size.x) * small.size.y * 4);
    const int samples = factor * factor;
    for (int y = 0; y < small.size.y; ++y)
        for (int x = 0; x < small.size.x; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx) {
                        const int row = y * factor + dy;
                        const int column = x * factor + dx;
                        const std::size_t at = (static_cast<std::size_t>(row) * size.x +
                                                static_cast<std::size_t>(column)) *
                                               4;
                        sum += rgba[at + c];
                    }
                // Half the sample count rounds to nearest: at factor 2, a sum of 10 gives (10 + 2)
                // / 4 = 3.
                small.rgba[(static_cast<std::size_t>(y) * small.size.x + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum + samples / 2) / samples);
            }
    return small;
}

PortraitImage PortraitImage::cropped(int margin) const {
    // Inverted bounds, so the first pixel found sets both corners; high.x still at -1 means none
    // was found.
    glm::ivec2 low = size, high{-1};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3] > 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
    PortraitImage out;
    if (high.x < 0) return out;
    // Both corners are inclusive, hence the 1: columns 10 to 14 with margin 6 give 4 + 13 = 17.
    out.size = high - low + glm::ivec2(1 + 2 * margin);
    out.rgba.assign(static_cast<std::size_t>(out.size.x) * out.size.y * 4, 0);
    for (int y = low.y; y <= high.y; ++y) {
        const auto* from = &rgba[(static_cast<std::size_t>(y) * size.x + low.x) * 4];
        auto* to =
            &out.rgba[(static_cast<std::size_t>(y - low.y + margin) * out.size.x + margin) * 4];
        std::copy(from, from + static_cast<std::ptrdiff_t>(high.x - low.x + 1) * 4, to);
    }
    return out;
}

std::vector<std::uint8_t> PortraitImage::straightAlpha() const {
    std::vector<std::uint8_t> out(rgba);
    for (std::size_t i = 0; i < out.size(); i += 4) {
        const int alpha = out[i + 3];
        // Avoids dividing by zero; clear pixels keep their bytes.
        if (alpha == 0) continue;
        // Colour 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap stops a colour above
        // its alpha from wrapping round in a byte.
        for (int c = 0; c < 3; ++c)
            out[i + c] =
                static_cast<std::uint8_t>(std::min(255, (out[i + c] * 255 + alpha / 2) / alpha));
    }
    return out;
}

}  // namespace mg::portraits
