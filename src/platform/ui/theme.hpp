#pragma once
#include "platform/engine/color.hpp"

// The interface's colours by what they are for, one palette for every screen: the mission's
// panels, the menus, the share sheet and the notices take their look from here. The world's
// surfaces have paints of their own (`paints::`, content/world/layout_paints.hpp).
namespace mg::theme {

inline constexpr Color Backdrop = Color::bytes(6, 10, 16, 225);  // the dimmed screen behind
inline constexpr Color Text = Color::bytes(238, 242, 246);
inline constexpr Color Muted = Color::bytes(150, 166, 182);  // secondary text
inline constexpr Color Amber = Color::bytes(255, 176, 32);   // the call to act
inline constexpr Color Gold = Color::bytes(255, 202, 64);    // gold, head shots
inline constexpr Color Sp = Color::bytes(96, 206, 255);      // SP, the second currency
inline constexpr Color Green = Color::bytes(62, 170, 80);
inline constexpr Color Blue = Color::bytes(44, 122, 224);
inline constexpr Color Red = Color::bytes(214, 64, 56);
inline constexpr Color Steel = Color::bytes(84, 100, 120);  // plain buttons
inline constexpr Color Well = Color::bytes(0, 0, 0, 80);    // sunk boxes on a card
inline constexpr Color Track = Color::bytes(0, 0, 0, 130);  // bars' and sliders' grooves
inline constexpr Color Disabled = Color::bytes(120, 120, 120, 190);

}  // namespace mg::theme
