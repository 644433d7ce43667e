#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace mg {

// A unit solid that world instances scale into place: a cube of side 1, a sphere of
// diameter 1 and a cylinder of diameter 1 and height 1 along y, all centred on the origin,
// with outward normals (flat per face on the cube, so that each face takes its own light).
struct PrimitiveMesh {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside

    static PrimitiveMesh cube();
    static PrimitiveMesh sphere(int rings, int segments);
    static PrimitiveMesh cylinder(int segments);
};

}  // namespace mg
