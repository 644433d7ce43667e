/*
 * Ties each scene name to its builder and sets the engine's scene bootstrap; the builders are
 * handed over here, not called.
 */
#include "content/scenes/scenes.hpp"

#include "content/scenes/long_lived_objects.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

void registerScenes(Engine& engine) {
    engine.setSceneBootstrap(ensureLongLivedObjects);
    engine.registerScene(scenes::boot, buildBootScene);
    engine.registerScene(scenes::mainMenu, buildMainMenuScene);
    engine.registerScene(scenes::game, buildGameScene);
    engine.registerScene(scenes::widgetGallery, buildWidgetGalleryScene);
}

}  // namespace mg
