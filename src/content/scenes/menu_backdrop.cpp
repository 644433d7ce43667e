#include "content/scenes/main_menu_parts.hpp"
#include "content/widgets/drifting_layer.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

// The backdrop is drawn for the widest screen the game holds to (21:9); narrower screens
// see its middle.
constexpr float ArtWidth = 2520.0f;
constexpr float ArtHeight = 1080.0f;

}  // namespace

void buildMenuBackdrop(SceneObject& canvas) {
    namespace mw = menuWidgets;
    SceneObject& backdrop =
        widgets::image(canvas, "Background", Place::fill(), theme::Ground).object();
    mw::decoration(backdrop, "Art", Place::at({0.5f, 0.5f}, {0, 0}, {ArtWidth, ArtHeight}), Color{},
                   "menu_background");
    // Smoke drifting over the battlefield: two copies of the layer, one after the other.
    SceneObject& smoke =
        widgets::rect(backdrop, "Smoke", Place::at({0.5f, 0.5f}, {0, 0}, {ArtWidth, ArtHeight}));
    smoke.add<DriftingLayer>().period = ArtWidth;
    for (int copy = 0; copy < 2; ++copy)
        mw::decoration(smoke, copy == 0 ? "Layer" : "Twin",
                       Place::at({0.5f, 0.5f}, {ArtWidth * static_cast<float>(copy), 0},
                                 {ArtWidth, ArtHeight}),
                       theme::SmokeDrift, "menu_smoke");
    // Darker towards the left, where the menu's column stands.
    mw::decoration(backdrop, "Shade", Place::fill(), Color{}, "menu_shade");
}

}  // namespace mg
