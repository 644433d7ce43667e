#pragma once
#include <cstdio>
#include <string>

// The names of the store's weapon pictures under assets/pictures, which
// tools/generate_store_pictures.sh draws from the game's weapon models, and the steps of the
// preview's turn.
namespace mg::store_pictures {

inline constexpr int TurnFrames = 36;  // one full turn

// The still for a grid row.
inline std::string weaponStill(int weaponIndex) {
    return "store_weapon_" + std::to_string(weaponIndex);
}
// The still at preview size, for the offer pop-up.
inline std::string weaponLarge(int weaponIndex) {
    return weaponStill(weaponIndex) + "_large";
}
// Frame 0 is the still's view; each next frame has turned 360 / TurnFrames degrees further.
inline std::string weaponTurnFrame(int weaponIndex, int frame) {
    char name[48];
    std::snprintf(name, sizeof name, "store_turn/weapon_%d_%02d", weaponIndex, frame);
    return name;
}

}  // namespace mg::store_pictures
