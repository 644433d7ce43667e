#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Text;
class WeaponHandler;
class WeaponInventory;

// The name of the weapon just brought up, shown for a moment under the kill count each
// time the player changes weapon (the grenade's brief trip to the hand is no change).
class WeaponNameBanner : public Component {
public:
    static constexpr double ShownSeconds = 1.6;
    static constexpr double FadeSeconds = 0.4;

    WeaponInventory* inventory = nullptr;
    Text* label = nullptr;

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    const WeaponHandler* named = nullptr;
    double shownAt = -1.0e9;
};

}  // namespace mg
