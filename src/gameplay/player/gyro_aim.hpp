#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class SceneObject;

// Aims by turning the phone: what its gyroscope measured this frame turns the view, by the
// gyro's own sensitivity, while the player's choice allows it (off, while aiming down the
// sights, or always) and play is on screen (playScreen active, time running, the player
// standing). Behind a menu the phone may turn freely.
class GyroAim : public Component {
public:
    // The in-play HUD; without one the gyro aims whenever the player stands.
    const SceneObject* playScreen = nullptr;

protected:
    void onStart() override;
    void onFrame() override;

private:
    bool wanted() const;

    FirstPersonPlayer* player = nullptr;
};

}  // namespace mg
