#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace mg {

// A unit solid that world instances scale into place: a cube of side 1, a sphere of
// diameter 1, a cylinder of diameter 1 and height 1 along y, and a square of side 1 facing
// +z (the sprites), all centred on the origin, with outward normals (flat per face on the
// cube, so that each face takes its own light). Texture coordinates run 0 to 1 around and
// up the sphere and the cylinder's side, across its caps and over the square (v down);
// the cube takes its texture from world positions instead.
struct PrimitiveMesh {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 texcoord{0.0f};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside

    static PrimitiveMesh cube();
    static PrimitiveMesh sphere(int rings, int segments);
    static PrimitiveMesh cylinder(int segments);
    static PrimitiveMesh square();
};

}  // namespace mg
