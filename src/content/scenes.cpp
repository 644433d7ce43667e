/*
 * Tells the engine which builder function makes each of the four named scenes, and sets
 * ensureLongLivedObjects as its scene bootstrap.
 */
#include "content/scenes.hpp"

#include "content/long_lived_objects.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

void registerScenes(Engine& engine) {
    engine.setSceneBootstrap(ensureLongLivedObjects);
    engine.registerScene("Boot", buildBootScene);
    engine.registerScene("MainMenu", buildMainMenuScene);
    engine.registerScene("Game", buildGameScene);
    engine.registerScene("WidgetGallery", buildWidgetGalleryScene);
}

}  // namespace mg
