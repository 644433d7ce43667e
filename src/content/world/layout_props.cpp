#include "content/world/layout_props.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render_shape.hpp"

namespace mg::props {

namespace {

using Surface = RenderPart::Surface;

constexpr float BagLength = 0.6f;
constexpr float BagDepth = 0.8f;
constexpr float BagGap = 0.03f;
constexpr float BagBulge = 0.04f;
constexpr int BagCourses = 3;
constexpr float DrumDiameter = 0.6f;
constexpr float PostSpacing = 3.0f;
constexpr float PostWidth = 0.12f;
constexpr float PanelThickness = 0.05f;
constexpr float PostDepth = 0.2f;   // a post on one face of a thick fence, across it
constexpr float PostProud = 0.04f;  // how far a post stands out of the fence's face

// A repeatable draw in 0 to 1 for the k-th piece of a prop: props look alike every run.
float jitter(int k, int salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(k) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

glm::quat about(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

void sandbags(RenderShape& shape, glm::vec3 size) {
    const Paint sack = paints::Sandbag;
    // One bag through the wall's thickness: the back of a second row never shows.
    const int rows = std::max(1, static_cast<int>(size.x / BagDepth));
    const float depth = size.x / static_cast<float>(rows);
    const float height = size.y / static_cast<float>(BagCourses);
    const int bags = std::max(1, static_cast<int>(std::round(size.z / BagLength)));
    const float length = size.z / static_cast<float>(bags);
    int k = 0;
    for (int course = 0; course < BagCourses; ++course) {
        // Every other course is set half a bag along, as bricks are.
        const float shift = course % 2 == 0 ? 0.0f : 0.5f * length;
        const float y = -0.5f * size.y + (static_cast<float>(course) + 0.5f) * height;
        for (int row = 0; row < rows; ++row) {
            const float x = -0.5f * size.x + (static_cast<float>(row) + 0.5f) * depth;
            for (int i = 0; i < bags; ++i, ++k) {
                float from = -0.5f * size.z + static_cast<float>(i) * length + shift;
                float to = std::min(from + length, 0.5f * size.z);
                if (course % 2 == 1 && i == 0) from = -0.5f * size.z;
                if (course % 2 == 1 && i == bags - 1) to = 0.5f * size.z;
                if (to - from < 0.1f) continue;
                const float squash = 0.9f + 0.1f * jitter(k, 1);
                // Bags bulge a little past their course, so that the courses press together.
                shape.model("sandbag", {x, y - 0.5f * height * (1.0f - squash), 0.5f * (from + to)},
                            {depth - BagGap, height * squash + BagBulge, to - from + BagBulge},
                            shade(sack.color, 0.85f + 0.25f * jitter(k, 2)),
                            about({0, 1, 0}, 6.0f * (jitter(k, 3) - 0.5f)));
            }
        }
    }
}

void crate(RenderShape& shape, glm::vec3 size) {
    shape.model("crate", glm::vec3(0.0f), size, paints::CrateWood.color);
}

void barrels(RenderShape& shape, glm::vec3 size) {
    const Color drumColours[] = {paints::Barrel.color, Color::bytes(45, 70, 110),
                                 Color::bytes(130, 60, 35), Color::bytes(150, 40, 35)};
    const int across = std::max(1, static_cast<int>(size.x / DrumDiameter));
    const int along = std::max(1, static_cast<int>(size.z / DrumDiameter));
    const float pitchX = size.x / static_cast<float>(across);
    const float pitchZ = size.z / static_cast<float>(along);
    const float radius = 0.48f * std::min(pitchX, pitchZ);
    int k = 0;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j, ++k) {
            const glm::vec3 at(-0.5f * size.x + (static_cast<float>(i) + 0.5f) * pitchX, 0.0f,
                               -0.5f * size.z + (static_cast<float>(j) + 0.5f) * pitchZ);
            const Color paint = shade(drumColours[static_cast<int>(jitter(k, 5) * 3.99f)],
                                      0.85f + 0.25f * jitter(k, 6));
            // Each drum turned by its own quarter turns, so that their lids' caps do not line
            // up while their boxes stay in the block's.
            const float quarters = std::floor(3.99f * jitter(k, 7));
            shape.model("barrel", at, {2.0f * radius, size.y, 2.0f * radius}, paint,
                        about({0, 1, 0}, 90.0f * quarters));
        }
}

void fence(RenderShape& shape, glm::vec3 size, Paint panel) {
    const Color post =
        shade(panel.surface == Surface::Netting ? paints::Fence.color : panel.color, 0.75f);
    const bool twoFaced = size.x > 0.3f;
    const float thickness = twoFaced ? PanelThickness : size.x;
    const float inset = twoFaced ? 0.5f * size.x - 0.5f * PanelThickness : 0.0f;
    for (const float x : {-inset, inset}) {
        shape.box({x, 0.0f, 0.0f}, {thickness, size.y - 0.1f, size.z}, panel.color)
            .madeOf(panel.surface);
        shape.box({x, 0.5f * size.y - 0.05f, 0.0f}, {thickness + 0.06f, 0.1f, size.z}, post)
            .madeOf(Surface::Metal);
        if (!twoFaced) break;
    }
    // A thin fence's posts go through it, so that both faces show them; a thick one has a post
    // on each face. The end posts stand at the fence's ends, within its box.
    const int posts = std::max(1, static_cast<int>(std::round(size.z / PostSpacing)));
    const float span = size.z - PostWidth;
    for (int p = 0; p <= posts; ++p) {
        const float z = -0.5f * span + span * static_cast<float>(p) / static_cast<float>(posts);
        if (twoFaced) {
            const float x = 0.5f * size.x - 0.5f * PostDepth + PostProud;
            for (const float face : {-x, x})
                shape.model("fence_post", {face, 0.0f, z}, {PostDepth, size.y, PostWidth}, post);
        } else {
            shape.model("fence_post", {0.0f, 0.0f, z},
                        {size.x + 2.0f * PostProud, size.y, PostWidth}, post);
        }
    }
}

void wreck(RenderShape& shape, glm::vec3 size) {
    shape.model("wreck", glm::vec3(0.0f), size, paints::Rust.color);
}

}  // namespace mg::props
