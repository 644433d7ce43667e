/*
 * Names a shared set of compile-time colours, so layouts ask for a material rather than repeat its
 * numbers, and a change here recolours each use of that name.
 */
#pragma once
#include "platform/ui/color.hpp"

// The colours the level layouts are painted in, by material.
namespace mg::palette {

// Channels are red, green and blue from 0 to 255. The values in this list stay between 35 and 225,
// short of pure black and pure white.
inline constexpr Color Grass = Color::bytes(82, 110, 62);
inline constexpr Color Dirt = Color::bytes(120, 100, 72);
inline constexpr Color Sand = Color::bytes(186, 165, 120);
// Blue is the strongest channel here, whereas in White it is the weakest, which keeps snow looking
// colder than white paint.
inline constexpr Color Snow = Color::bytes(215, 220, 225);
inline constexpr Color Asphalt = Color::bytes(58, 60, 62);
inline constexpr Color Concrete = Color::bytes(150, 150, 145);
inline constexpr Color Brick = Color::bytes(140, 75, 60);
inline constexpr Color Plaster = Color::bytes(200, 190, 165);
inline constexpr Color Wood = Color::bytes(125, 90, 55);
inline constexpr Color Metal = Color::bytes(95, 100, 105);
inline constexpr Color Rust = Color::bytes(140, 70, 40);
inline constexpr Color Olive = Color::bytes(90, 95, 55);
inline constexpr Color Navy = Color::bytes(45, 60, 90);
inline constexpr Color Red = Color::bytes(150, 40, 35);
inline constexpr Color White = Color::bytes(225, 225, 220);
inline constexpr Color Water = Color::bytes(40, 80, 120);
inline constexpr Color Rock = Color::bytes(110, 105, 98);
inline constexpr Color Fence = Color::bytes(70, 70, 70);

}  // namespace mg::palette
