#pragma once

// The mission HUD's rules of placement, in reference pixels of the 1080-high canvas (y up).
namespace mg::hud {

// The band round the horizon where enemies show up: no control sits in it, at any aspect.
inline constexpr float CentralBandLow = 400.0f;
inline constexpr float CentralBandHigh = 680.0f;

// Every HUD button is at least this big on each side, with at least this much space to the
// next one, so that a thumb finds it without looking and never presses two.
inline constexpr float MinButton = 120.0f;
inline constexpr float MinGap = 30.0f;

}  // namespace mg::hud
