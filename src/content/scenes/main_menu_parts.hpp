#pragma once

namespace mg {

class ConstantUpdate;
class Engine;
class LevelSelection;
class MainMenuManager;
class SceneObject;
class ScrollView;

// The pieces of the "MainMenu" scene's screen. Each builds its panels under the scene's
// canvas, inactive, fills the controller's references to them and binds their controls to
// the controller's handlers; the currency counters they show go to the display.
void buildMenuBackdrop(SceneObject& canvas);
void buildMainMenuPanel(SceneObject& canvas, MainMenuManager& menu, ConstantUpdate& currency);
LevelSelection& buildLevelSelectionPanel(SceneObject& canvas, ConstantUpdate& currency);
void buildSettingPanel(SceneObject& canvas, MainMenuManager& menu);
void buildAboutUsPanel(SceneObject& canvas, MainMenuManager& menu);
void buildLoginPanel(SceneObject& canvas, MainMenuManager& menu);
void buildQuitPanel(SceneObject& canvas, MainMenuManager& menu);
SceneObject& buildMenuLoadingPanel(SceneObject& canvas);
// The share button and the button of the links panel, on the main menu's bottom row from
// firstX; the links panel goes on the canvas, over the menu.
void buildSharingButtons(SceneObject& canvas, SceneObject& mainMenuPanel, float firstX);
// The shadows of clouds over level selection's map, drifting slower than the map as it
// scrolls, as if high above it.
void buildMapHaze(SceneObject& mapView, ScrollView& scroll);

}  // namespace mg
