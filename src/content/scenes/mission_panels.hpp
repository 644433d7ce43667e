#pragma once
#include <string>

namespace mg {

class GameManager;
class RateUs;
class SceneObject;

// The mission's panels, one builder each, every one filling the mission controller's
// references to what it builds under the scene's canvas and wiring its buttons to the
// controller's handlers. Every panel starts inactive.
void buildFailPanel(SceneObject& canvas, GameManager& game);
void buildCompleteLabel(SceneObject& canvas, GameManager& game);
void buildCompletePanel(SceneObject& canvas, GameManager& game);
void buildRewardPanel(SceneObject& canvas, GameManager& game);
void buildLevelUpPanel(SceneObject& canvas, GameManager& game);
void buildPausePanel(SceneObject& canvas, GameManager& game);
void buildSettingPanel(SceneObject& canvas, GameManager& game);
// The editor of the HUD's buttons, opened from the mission's graphics-and-controls panel.
void buildHudEditorPanel(SceneObject& canvas, GameManager& game, SceneObject& settings);
void buildLoadingPanel(SceneObject& canvas, GameManager& game);

// The rating panel, inactive, for the mission controller to show at its levels.
RateUs& buildRateUsPanel(SceneObject& canvas);

// The picture of weapon index for the failure screen's offer, in assets/pictures.
std::string weaponPortrait(int weaponIndex);

}  // namespace mg
