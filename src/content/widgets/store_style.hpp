#pragma once
#include "platform/ui/theme.hpp"

// The store takes its colours and sizes from the interface's one palette (`theme::`): a dark
// slate ground, amber for buying and for what is chosen, green for what is owned and
// equipped, gold and blue for the two currencies. What is its own are the icons.
namespace mg::store_style {

// The currencies' icons are the game's own, as the mission's results show them.
inline constexpr const char* GoldIcon = "icon_coin";
inline constexpr const char* SpIcon = "icon_sp";
inline constexpr const char* AdrenalineIcon = "store_syringe";
inline constexpr const char* GrenadeIcon = "store_grenade";

}  // namespace mg::store_style
