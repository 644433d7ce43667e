/*
 * Generates triangle meshes one unit across, centred on the origin, for callers to scale. Each
 * builder adds vertices with outward normals and indexes them counter-clockwise as seen from the
 * side the normal points to, so a change to vertex order must keep that winding.
 */
#include "frontend/world/primitive_mesh.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace mg {

namespace {

// Indices are 16 bits wide and larger values wrap, so a mesh can address at most 65536 vertices. A
// sphere uses (rings + 1) * (segments + 1) of them, a cylinder 10 per segment.
std::uint16_t index(std::size_t i) {
    return static_cast<std::uint16_t>(i);
}

// Two triangles over four vertices already added in counter-clockwise order.
void quad(PrimitiveMesh& mesh, std::size_t first) {
    for (const std::size_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(index(first + k));
}

}  // namespace

PrimitiveMesh PrimitiveMesh::cube() {
    PrimitiveMesh mesh;
    const glm::vec3 normals[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                 {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3 n : normals) {
        // Two axes across the face, ordered so that u x v points along the normal.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
        const glm::vec3 v = glm::cross(n, u);
        // Faces share no vertices, because a corner needs a different normal on each of its three
        // faces: 24 vertices and 36 indices in all.
        const std::size_t first = mesh.vertices.size();
        for (const glm::vec2 c :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            mesh.vertices.push_back({0.5f * (n + c.x * u + c.y * v), n});
        quad(mesh, first);
    }
    return mesh;
}

PrimitiveMesh PrimitiveMesh::sphere(int rings, int segments) {
    PrimitiveMesh mesh;
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // Runs one past the last segment: the seam column is stored twice, with u = 0 and u = 1,
        // so a texture does not run backwards across the last strip. Both counts must be above
        // zero, as they are divisors.
        for (int s = 0; s <= segments; ++s) {
            const float around =
                glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(polar) * std::cos(around), std::cos(polar),
                              -std::sin(polar) * std::sin(around));
            mesh.vertices.push_back({0.5f * n,
                                     n,
                                     {static_cast<float>(s) / static_cast<float>(segments),
                                      static_cast<float>(r) / static_cast<float>(rings)}});
        }
    }
    const auto at = [&](int r, int s) {
        // A row holds segments + 1 vertices: with 8 segments, ring 2 and segment 3 give 21.
        const int vertex = r * (segments + 1) + s;
        return index(static_cast<std::size_t>(vertex));
    };
    // Two triangles per cell; at each pole one of them collapses to zero area, because all
    // vertices of that ring coincide.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            for (const std::uint16_t i : {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s),
                                          at(r + 1, s + 1), at(r, s + 1)})
                mesh.indices.push_back(i);
    return mesh;
}

PrimitiveMesh PrimitiveMesh::cylinder(int segments) {
    PrimitiveMesh mesh;
    // Unit-length rim direction, used as the side normal and halved for positions. The negated
    // sine sets the turning direction that the windings below rely on.
    const auto rim = [&](int s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(std::cos(a), 0.0f, -std::sin(a));
    };
    const auto across = [](glm::vec3 p) { return glm::vec2(p.x + 0.5f, p.z + 0.5f); };
    for (int s = 0; s < segments; ++s) {
        const glm::vec3 a = rim(s), b = rim(s + 1);
        const float ua = static_cast<float>(s) / static_cast<float>(segments);
        const float ub = static_cast<float>(s + 1) / static_cast<float>(segments);
        // Neighbouring sides repeat their shared edge but give it the same normal, so the wall
        // shades as round.
        const std::size_t side = mesh.vertices.size();
        mesh.vertices.push_back({0.5f * a + glm::vec3(0, -0.5f, 0), a, {ua, 1.0f}});
        mesh.vertices.push_back({0.5f * b + glm::vec3(0, -0.5f, 0), b, {ub, 1.0f}});
        mesh.vertices.push_back({0.5f * b + glm::vec3(0, 0.5f, 0), b, {ub, 0.0f}});
        mesh.vertices.push_back({0.5f * a + glm::vec3(0, 0.5f, 0), a, {ua, 0.0f}});
        quad(mesh, side);
        // Each slice adds a triangle to both caps, with separate vertices because the cap normal
        // is flat. The bottom swaps a and b, since its winding has to be counter-clockwise from
        // below.
        for (const float y : {0.5f, -0.5f}) {
            const glm::vec3 n(0.0f, 2.0f * y, 0.0f);
            const std::size_t cap = mesh.vertices.size();
            const glm::vec3 first = 0.5f * (y > 0 ? a : b) + glm::vec3(0, y, 0);
            const glm::vec3 second = 0.5f * (y > 0 ? b : a) + glm::vec3(0, y, 0);
            mesh.vertices.push_back({glm::vec3(0.0f, y, 0.0f), n, {0.5f, 0.5f}});
            mesh.vertices.push_back({first, n, across(first)});
            mesh.vertices.push_back({second, n, across(second)});
            for (const std::size_t k : {0u, 1u, 2u}) mesh.indices.push_back(index(cap + k));
        }
    }
    return mesh;
}

PrimitiveMesh PrimitiveMesh::square() {
    PrimitiveMesh mesh;
    const glm::vec3 n(0.0f, 0.0f, 1.0f);
    // Faces +z, with v running downward: the top edge has v = 0.
    mesh.vertices = {{{-0.5f, -0.5f, 0.0f}, n, {0.0f, 1.0f}},
                     {{0.5f, -0.5f, 0.0f}, n, {1.0f, 1.0f}},
                     {{0.5f, 0.5f, 0.0f}, n, {1.0f, 0.0f}},
                     {{-0.5f, 0.5f, 0.0f}, n, {0.0f, 0.0f}}};
    quad(mesh, 0);
    return mesh;
}

}  // namespace mg
