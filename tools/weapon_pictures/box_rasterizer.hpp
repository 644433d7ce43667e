#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace mg::tools {

// A small depth-buffered rasteriser for product pictures of the game's box models: solid
// triangles in picture pixels (x right, y down, depth growing away), lit per face, drawn
// with supersampling onto a transparent background and averaged down to straight-alpha RGBA.
class BoxRasterizer {
public:
    struct Triangle {
        glm::vec3 a, b, c;  // picture pixels and depth
        glm::vec3 color;    // lit colour, 0 to 1
    };

    BoxRasterizer(int width, int height, int supersampling);

    void clear();
    void draw(const Triangle& triangle);
    // Straight-alpha RGBA rows, top row first; a dark rim marks the outline.
    std::vector<std::uint8_t> resolve(glm::vec3 outline) const;

    int width() const { return w; }
    int height() const { return h; }
    int supersampling() const { return ss; }

private:
    int w, h, ss;
    std::vector<float> depth;       // per sample; +inf where nothing was drawn
    std::vector<glm::vec3> colors;  // per sample
};

}  // namespace mg::tools
