#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// The store's weapons tab: the grid of the ten weapons by category, one weapon's full
// specification with its turning preview, buying and equipping.
class WeaponStore : public Component {
public:
    void _SelectWeaponButton(int index);
    // The locked-weapon offer of the main menu's loadout button.
    void ShowPopup(int index);
};

}  // namespace mg
