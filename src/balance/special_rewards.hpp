#pragma once
#include "player_data/weapon.hpp"

namespace mg {

// The prize of a special level: its display in the results' rewards[] and what it gives.
struct SpecialReward {
    int level;  // the level number, not the layout
    int display;
    int grenades;
    int injections;
    bool weapon;  // the first sniper rifle, owned and selected
};

inline constexpr int SpecialRewardWeapon = FirstSniperWeapon;  // the prize of level 8

inline constexpr SpecialReward SpecialRewards[] = {
    {1, 0, 2, 0, false},  {2, 1, 0, 2, false},  {3, 2, 1, 1, false},  {8, 3, 0, 0, true},
    {10, 4, 2, 0, false}, {15, 5, 3, 0, false}, {20, 6, 2, 2, false}, {25, 7, 3, 3, false},
};

// The prize of that level number; nullptr for a level without one.
inline const SpecialReward* specialReward(int level) {
    for (const SpecialReward& reward : SpecialRewards)
        if (reward.level == level) return &reward;
    return nullptr;
}

}  // namespace mg
