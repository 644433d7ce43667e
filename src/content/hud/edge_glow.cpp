#include "content/hud/edge_glow.hpp"

#include "platform/ui/widget_factory.hpp"

namespace mg {

namespace {

constexpr float SideReach = 1.25f;  // the sides reach further in: the screen is wide

}  // namespace

EdgeGlow EdgeGlow::build(SceneObject& parent, std::string name, Color colour, float depth) {
    EdgeGlow glow;
    glow.root = &widgets::rect(parent, std::move(name), Place::fill());
    // Each band is centred on its edge, so that the picture's bright middle line lies on
    // the edge and only its inner half is on screen.
    const float side = depth * SideReach;
    const Place bands[] = {
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {0, 0}, {0, 2 * depth}, {0.5f, 0.5f}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0, 0}, {0, 2 * depth}, {0.5f, 0.5f}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {0, 0}, {2 * side, 0}, {0.5f, 0.5f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {0, 0}, {2 * side, 0}, {0.5f, 0.5f}},
    };
    const char* pictures[] = {"edge_fade_up", "edge_fade_up", "edge_fade_across",
                              "edge_fade_across"};
    for (std::size_t i = 0; i < glow.sides.size(); ++i) {
        Image& band = widgets::image(*glow.root, "Edge", bands[i], colour, pictures[i]);
        band.raycastTarget = false;
        glow.sides[i] = &band;
    }
    glow.root->setActive(false);
    return glow;
}

void EdgeGlow::show(bool shown) const {
    if (root) root->setActive(shown);
}

void EdgeGlow::setAlpha(float alpha) const {
    for (Image* side : sides)
        if (side) side->color.a = alpha;
}

}  // namespace mg
