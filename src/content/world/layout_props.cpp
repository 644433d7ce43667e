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
constexpr int BagCourses = 3;
constexpr float CrateFrame = 0.09f;
constexpr float DrumDiameter = 0.6f;
constexpr float PostSpacing = 3.0f;
constexpr float PostWidth = 0.12f;
constexpr float PanelThickness = 0.05f;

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
                shape
                    .box({x, y - 0.5f * height * (1.0f - squash), 0.5f * (from + to)},
                         {depth - BagGap, height * squash - BagGap, to - from - BagGap},
                         shade(sack.color, 0.85f + 0.25f * jitter(k, 2)),
                         about({0, 1, 0}, 6.0f * (jitter(k, 3) - 0.5f)))
                    .madeOf(sack.surface);
            }
        }
    }
}

void crate(RenderShape& shape, glm::vec3 size) {
    const Paint boards = paints::CrateWood;
    const Color frame = shade(boards.color, 0.7f);
    const glm::vec3 half = 0.5f * size;
    shape.box(glm::vec3(0.0f), size - glm::vec3(0.04f), boards.color).madeOf(boards.surface);
    // The twelve edges: four along each axis.
    for (int axis = 0; axis < 3; ++axis)
        for (const float a : {-1.0f, 1.0f})
            for (const float b : {-1.0f, 1.0f}) {
                glm::vec3 center(0.0f), extent(CrateFrame);
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                center[u] = a * (half[u] - 0.5f * CrateFrame + 0.01f);
                center[v] = b * (half[v] - 0.5f * CrateFrame + 0.01f);
                extent[axis] = size[axis];
                shape.box(center, extent, frame).madeOf(boards.surface);
            }
    // A brace corner to corner across each side.
    const float brace = std::sqrt(size.y * size.y + size.z * size.z) - 2.0f * CrateFrame;
    const float lean = glm::degrees(std::atan2(size.y, size.z));
    for (const float side : {-1.0f, 1.0f}) {
        shape
            .box({side * (half.x + 0.005f), 0.0f, 0.0f}, {0.02f, CrateFrame, brace}, frame,
                 about({1, 0, 0}, side * lean))
            .madeOf(boards.surface);
        shape
            .box({0.0f, 0.0f, side * (half.z + 0.005f)}, {brace, CrateFrame, 0.02f}, frame,
                 about({0, 0, 1}, side * lean))
            .madeOf(boards.surface);
    }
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
            shape.cylinder(at, radius, size.y, paint).madeOf(Surface::Metal);
            for (const float hoop : {-1.0f / 6.0f, 1.0f / 6.0f})
                shape.cylinder(at + glm::vec3(0.0f, hoop * size.y, 0.0f), radius * 1.04f, 0.04f,
                               shade(paint, 0.7f));
            shape.cylinder(at + glm::vec3(0.0f, 0.5f * size.y - 0.01f, 0.0f), radius * 0.96f, 0.03f,
                           shade(paint, 0.6f));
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
    // Each post goes through the whole fence, so that both faces show it; the end posts stand
    // at the fence's ends, within its box.
    const int posts = std::max(1, static_cast<int>(std::round(size.z / PostSpacing)));
    const float span = size.z - PostWidth;
    for (int p = 0; p <= posts; ++p) {
        const float z = -0.5f * span + span * static_cast<float>(p) / static_cast<float>(posts);
        shape.box({0.0f, 0.0f, z}, {size.x + 0.08f, size.y, PostWidth}, post)
            .madeOf(Surface::Metal);
    }
}

}  // namespace mg::props
