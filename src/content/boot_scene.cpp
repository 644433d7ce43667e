#include "content/scenes.hpp"
#include "content/widget_factory.hpp"

namespace mg {

// The first scene: the title screen shown while the game gets ready.
void buildBootScene(Engine& engine) {
    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), Color::bytes(16, 20, 24));
    widgets::text(root, "Title", Place::at({0.5f, 0.5f}, {0, 80}, {1400, 200}), "MARROWGATE",
                  120.0f);
}

}  // namespace mg
