#pragma once

namespace mg {

class Engine;

// Registers every scene of the game with the engine, by name.
void registerScenes(Engine& engine);

// The individual scene builders.
void buildBootScene(Engine& engine);
void buildMainMenuScene(Engine& engine);
void buildGameScene(Engine& engine);
void buildWidgetGalleryScene(Engine& engine);

}  // namespace mg
