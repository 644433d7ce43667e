#include "content/hud/mini_map.hpp"

#include <glm/gtc/quaternion.hpp>

#include "content/widgets/panel_widgets.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_layout.hpp"
#include "presentation/mini_camera.hpp"

namespace mg {

namespace {

// Where the map shows, in reference pixels from the canvas's top-left corner: under the
// free-gadgets button, left of the left fire button and above the band round the horizon
// where enemies show, at every aspect (the map takes no touches).
constexpr glm::vec2 FrameOffset{20.0f, 262.0f};
constexpr glm::vec2 FrameSize{250.0f, 130.0f};
constexpr float Height = 90.0f;  // metres above the player: some 100 metres across
constexpr float FieldOfView = 60.0f;
constexpr float FarClip = 140.0f;
constexpr float FrameWidth = 6.0f;  // reference pixels

// Keeps the map camera's viewport, a fraction of the screen from its bottom-left corner, on
// its frame's rectangle as the screen's size and aspect change.
class ViewportOnFrame : public Component {
public:
    Camera* camera = nullptr;

protected:
    void onLateFrame() override {
        const auto placed = UiLayout::place(object());
        const Canvas* canvas = UiLayout::rootCanvas(object());
        if (!camera || !placed || !canvas) return;
        const glm::vec2 screen = canvas->screenSize();
        const UiBox& box = placed->screen;
        camera->viewport = {box.min.x / screen.x, 1.0f - box.max.y / screen.y,
                            box.size().x / screen.x, box.size().y / screen.y};
    }
};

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

    // The frame: four strips along the viewport's edges, letting touches through.
    SceneObject& frame =
        widgets::rect(canvas, "MiniMapFrame",
                      {{0, 1}, {0, 1}, {FrameOffset.x, -FrameOffset.y}, FrameSize, {0.0f, 1.0f}});
    frame.add<ViewportOnFrame>().camera = &camera;
    // Until the frame is first placed: where it stands on a 1920 x 1080 screen.
    camera.viewport = {FrameOffset.x / 1920.0f, 1.0f - (FrameOffset.y + FrameSize.y) / 1080.0f,
                       FrameSize.x / 1920.0f, FrameSize.y / 1080.0f};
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
        widgets::image(frame, edge.name, edge.place, theme::Steel).raycastTarget = false;
}

}  // namespace mg
