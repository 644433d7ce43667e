#pragma once

namespace mg {

class FirstPersonPlayer;
class GameManager;
class SceneObject;

// The pieces of the "Game" scene's screen, each filling the mission controller's
// references to what it builds under the scene's canvas.
void buildMissionHud(SceneObject& canvas, GameManager& game, FirstPersonPlayer& player);
void buildMissionPanels(SceneObject& canvas, GameManager& game);

}  // namespace mg
