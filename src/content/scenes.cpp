#include "content/scenes.hpp"

#include "platform/engine/engine.hpp"

namespace mg {

void registerScenes(Engine& engine) {
    engine.registerScene("Boot", buildBootScene);
    engine.registerScene("WidgetGallery", buildWidgetGalleryScene);
}

}  // namespace mg
