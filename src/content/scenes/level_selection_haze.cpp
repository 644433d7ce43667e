#include "content/scenes/main_menu_parts.hpp"
#include "content/widgets/material_layer.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "platform/engine/mesh_renderer.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/bg_scroll.hpp"

namespace mg {

namespace {

constexpr float HazeWidth = 2520.0f;  // one period of the picture, the widest screen
constexpr float HazeHeight = 1080.0f;
constexpr float HazeY = 0.0f;
// Periods the shadows move while the map goes from its first level to its last: about a
// quarter of the map's own travel, so that it seems far behind.
constexpr float HazeScrollSpeed = 1.6f;

}  // namespace

void buildMapHaze(SceneObject& mapView, ScrollView& scroll) {
    namespace mw = menuWidgets;
    SceneObject& haze = widgets::rect(
        mapView, "Haze", {{0, 0.5f}, {0, 0.5f}, {0, HazeY}, {HazeWidth, HazeHeight}, {0, 0.5f}});
    haze.add<MeshRenderer>().sharedMaterial->texture = "menu_smoke";
    auto& follow = haze.add<BGScroll>();
    follow.scrollSpeed = HazeScrollSpeed;
    follow._scroll = &scroll;
    haze.add<MaterialLayer>().period = HazeWidth;
    for (int copy = 0; copy < 2; ++copy)
        mw::decoration(haze, copy == 0 ? "Layer" : "Twin",
                       {{0, 0},
                        {0, 1},
                        {HazeWidth * (static_cast<float>(copy) + 0.5f), 0},
                        {HazeWidth, 0},
                        {0.5f, 0.5f}},
                       theme::SmokeHaze, "menu_smoke");
}

}  // namespace mg
