#pragma once
#include "platform/ui/color.hpp"

// The colours of the main-menu scene: slate panels, an amber accent for what the player
// should press next, olive for going into battle, and plain white text.
namespace mg::menuPalette {

inline constexpr Color Backdrop = Color::bytes(14, 19, 26);
inline constexpr Color Dim = Color::bytes(6, 9, 14, 200);
inline constexpr Color Panel = Color::bytes(34, 46, 62, 245);
inline constexpr Color PanelDeep = Color::bytes(22, 30, 42, 235);
inline constexpr Color Bar = Color::bytes(12, 17, 24, 215);
inline constexpr Color Amber = Color::bytes(242, 160, 36);
inline constexpr Color Olive = Color::bytes(104, 142, 58);
inline constexpr Color Steel = Color::bytes(70, 92, 118);
inline constexpr Color Danger = Color::bytes(196, 62, 48);
inline constexpr Color Text = Color::bytes(240, 242, 245);
inline constexpr Color Muted = Color::bytes(160, 172, 188);
inline constexpr Color GoldText = Color::bytes(255, 212, 96);
inline constexpr Color SpText = Color::bytes(120, 214, 255);
inline constexpr Color Track = Color::bytes(10, 14, 20, 230);

}  // namespace mg::menuPalette
