#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace mg::portraits {

// A picture as premultiplied RGBA, rows top first.
struct PortraitImage {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    // A box filter over factor x factor blocks: the edges of a picture rendered that many
    // times larger come out smooth.
    PortraitImage shrunk(int factor) const;
    // The smallest part holding every pixel that is not clear, with margin clear pixels
    // round it; an empty picture when every pixel is clear.
    PortraitImage cropped(int margin) const;
    // Straight alpha, as PNG files hold it.
    std::vector<std::uint8_t> straightAlpha() const;
};

}  // namespace mg::portraits
