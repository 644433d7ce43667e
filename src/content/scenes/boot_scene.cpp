#include "content/scenes/long_lived_objects.hpp"
#include "content/scenes/scenes.hpp"
#include "flow/preloader.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

// The first scene: the save manager, the boot controller and the title screen shown while
// the game gets ready. The front end draws the busy spinner over it while the device's
// busy indicator runs.
void buildBootScene(Engine& engine) {
    ensureLongLivedObjects(engine);
    engine.createObject("Preloader").add<Preloader>();

    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), theme::Ground);
    widgets::text(root, "Title", Place::at({0.5f, 0.5f}, {0, 260}, {1400, 200}), "MARROWGATE",
                  120.0f);
}

}  // namespace mg
