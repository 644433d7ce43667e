#include "content/scenes/long_lived_objects.hpp"
#include "content/scenes/scenes.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "flow/preloader.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

namespace {

// The menus' battlefield, drawn for the widest screen (21:9); narrower ones see its middle.
constexpr glm::vec2 ArtSize{2520.0f, 1080.0f};
constexpr glm::vec2 WordmarkSize{1260.0f, 324.0f};

}  // namespace

// The first scene: the save manager, the boot controller and the title screen shown while
// the game gets ready: the game's battlefield, dimmed, under its wordmark. The front end
// draws the busy spinner under the wordmark while the device's busy indicator runs.
void buildBootScene(Engine& engine) {
    ensureLongLivedObjects(engine);
    engine.createObject("Preloader").add<Preloader>();

    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), theme::Ground);
    menuWidgets::decoration(root, "Art", Place::at({0.5f, 0.5f}, {0, 0}, ArtSize), theme::ArtDimmed,
                            "menu_background");
    menuWidgets::decoration(root, "Title", Place::at({0.5f, 0.5f}, {0, 300}, WordmarkSize), Color{},
                            "wordmark");
}

}  // namespace mg
