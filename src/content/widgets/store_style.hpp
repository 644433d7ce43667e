#pragma once
#include "platform/engine/color.hpp"

// The store's look: a dark slate ground, orange for buying and for what is chosen, green for
// what is owned and equipped, gold and blue for the two currencies.
namespace mg::store_style {

inline constexpr Color Ink = Color::bytes(242, 245, 248);      // text on panels
inline constexpr Color Muted = Color::bytes(140, 160, 180);    // secondary text, idle tabs
inline constexpr Color Accent = Color::bytes(245, 166, 35);    // chosen tab, highlights
inline constexpr Color ButtonInk = Color::bytes(58, 32, 0);    // text on orange buttons
inline constexpr Color Positive = Color::bytes(61, 220, 132);  // owned, equipped
inline constexpr Color Gold = Color::bytes(255, 200, 61);
inline constexpr Color Sp = Color::bytes(79, 195, 247);
inline constexpr Color Bar = Color::bytes(12, 19, 26, 240);      // the top bar
inline constexpr Color Dim = Color::bytes(4, 8, 12, 205);        // behind a dialog
inline constexpr Color Track = Color::bytes(10, 16, 22);         // an empty stat bar
inline constexpr Color Touch = Color::bytes(255, 255, 255, 10);  // a nearly clear touch area

// The currencies' icons are the game's own, as the mission's results show them.
inline constexpr const char* GoldIcon = "icon_coin";
inline constexpr const char* SpIcon = "icon_sp";
inline constexpr const char* AdrenalineIcon = "store_syringe";
inline constexpr const char* GrenadeIcon = "store_grenade";

inline constexpr float TopBarHeight = 130.0f;
inline constexpr float TitleSize = 58.0f;
inline constexpr float ButtonSize = 44.0f;  // labels of the wide buttons
inline constexpr float BodySize = 34.0f;

}  // namespace mg::store_style
