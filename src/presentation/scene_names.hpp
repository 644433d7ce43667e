#pragma once

namespace mg {

// The names of the scenes, as the game registers, loads and compares them.
namespace scenes {

inline constexpr const char* boot = "Boot";
inline constexpr const char* mainMenu = "MainMenu";
inline constexpr const char* game = "Game";
inline constexpr const char* widgetGallery = "WidgetGallery";
// The first-person package leaves the scope alone in a scene of this name; the game builds
// none.
inline constexpr const char* tutorial = "Tutorial";

}  // namespace scenes

// The tags the game gives objects and looks them up by.
namespace tags {

// The player's object, which followers of the player look for.
inline constexpr const char* player = "玩家";
// The player's start in each level layout.
inline constexpr const char* playerPosition = "PlayerPosition";
// Each hittable part of an enemy, which shots and the auto-shoot ray look for.
inline constexpr const char* enemyHitZone = "EnemyHitZone";

}  // namespace tags
}  // namespace mg
