#pragma once
#include "platform/engine/color.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

// What a layout's solid is painted with: its colour and the surface texture laid over it.
struct Paint {
    Color color;
    RenderPart::Surface surface = RenderPart::Surface::Plain;

    // The same surface in a darker shade (roofs, posts).
    Paint darker(float share) const {
        return {Color{color.r * share, color.g * share, color.b * share, color.a}, surface};
    }
};

}  // namespace mg

// The paints the level layouts are built with, by material.
namespace mg::paints {

using Surface = RenderPart::Surface;

inline constexpr Paint Grass{Color::bytes(82, 110, 62), Surface::Grass};
inline constexpr Paint Dirt{Color::bytes(120, 100, 72), Surface::Sand};
inline constexpr Paint Sand{Color::bytes(186, 165, 120), Surface::Sand};
inline constexpr Paint Snow{Color::bytes(215, 220, 225), Surface::Plaster};
inline constexpr Paint Asphalt{Color::bytes(58, 60, 62), Surface::Concrete};
inline constexpr Paint Concrete{Color::bytes(150, 150, 145), Surface::Concrete};
inline constexpr Paint Brick{Color::bytes(140, 75, 60), Surface::Brick};
inline constexpr Paint Plaster{Color::bytes(200, 190, 165), Surface::Plaster};
inline constexpr Paint Wood{Color::bytes(125, 90, 55), Surface::Wood};
inline constexpr Paint Metal{Color::bytes(95, 100, 105), Surface::Metal};
inline constexpr Paint Rust{Color::bytes(140, 70, 40), Surface::Metal};
inline constexpr Paint Olive{Color::bytes(90, 95, 55), Surface::Metal};
inline constexpr Paint Navy{Color::bytes(45, 60, 90), Surface::Metal};
inline constexpr Paint Red{Color::bytes(150, 40, 35), Surface::Metal};
inline constexpr Paint White{Color::bytes(225, 225, 220), Surface::Plaster};
inline constexpr Paint Water{Color::bytes(40, 80, 120)};
inline constexpr Paint Rock{Color::bytes(110, 105, 98), Surface::Concrete};
inline constexpr Paint Fence{Color::bytes(70, 70, 70), Surface::Metal};
// Camouflage netting carries its own colours: its paint only lightens or darkens them.
inline constexpr Paint Netting{Color::bytes(128, 128, 128), Surface::Netting};
inline constexpr Paint Sandbag{Color::bytes(150, 130, 90), Surface::Sand};
inline constexpr Paint CrateWood{Color::bytes(140, 100, 55), Surface::Wood};
inline constexpr Paint Barrel{Color::bytes(60, 85, 60), Surface::Metal};

}  // namespace mg::paints
