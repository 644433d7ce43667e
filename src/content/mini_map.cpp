#include "content/mini_map.hpp"

#include <glm/gtc/quaternion.hpp>

#include "content/panel_widgets.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "presentation/mini_camera.hpp"

namespace mg {

namespace {

// Fractions of the screen from its bottom-left corner: a square on a 16:9 screen at the left
// edge, under the health bar and the free-gadgets button, where only the movement stick's
// touches land (the map takes none).
constexpr glm::vec4 Viewport{0.02f, 0.50f, 0.14f, 0.25f};
constexpr float Height = 90.0f;  // metres above the player: some 100 metres across
constexpr float FieldOfView = 60.0f;
constexpr float FarClip = 140.0f;
constexpr float FrameWidth = 6.0f;  // reference pixels

}  // namespace

void buildMiniMap(Engine& engine, SceneObject& canvas) {
    SceneObject& rig = engine.createObject("MiniMap");
    rig.add<MiniCamera>();
    SceneObject& eye = rig.createChild("MiniMapCamera");
    eye.transform.position = {0.0f, Height, 0.0f};
    // Looking straight down, north at the top.
    eye.transform.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = FieldOfView;
    camera.farClip = FarClip;
    camera.depth = 1;
    camera.viewport = Viewport;

    // The frame: four strips along the viewport's edges, letting touches through.
    const glm::vec2 low{Viewport.x, Viewport.y};
    const glm::vec2 high = low + glm::vec2(Viewport.z, Viewport.w);
    SceneObject& frame =
        widgets::rect(canvas, "MiniMapFrame", {low, high, {0, 0}, {0, 0}, {0.5f, 0.5f}});
    const struct {
        const char* name;
        Place place;
    } edges[] = {
        {"Top", {{0, 1}, {1, 1}, {0, 0}, {2 * FrameWidth, FrameWidth}, {0.5f, 0.5f}}},
        {"Bottom", {{0, 0}, {1, 0}, {0, 0}, {2 * FrameWidth, FrameWidth}, {0.5f, 0.5f}}},
        {"Left", {{0, 0}, {0, 1}, {0, 0}, {FrameWidth, 2 * FrameWidth}, {0.5f, 0.5f}}},
        {"Right", {{1, 0}, {1, 1}, {0, 0}, {FrameWidth, 2 * FrameWidth}, {0.5f, 0.5f}}},
    };
    for (const auto& edge : edges)
        widgets::image(frame, edge.name, edge.place, panels::palette::Steel).raycastTarget = false;
}

}  // namespace mg
