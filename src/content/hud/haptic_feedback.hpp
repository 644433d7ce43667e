#pragma once
#include "platform/engine/component.hpp"
#include "platform/services/haptics.hpp"

namespace mg {

class FirstPersonPlayer;
class GameManager;

// A short vibration for what the player should feel: a hit taken, a kill and a grenade's
// blast, while the player's vibration setting is on. A frame with several plays the
// strongest alone, so that a blast that kills and hurts is one pulse.
class HapticFeedback : public Component {
public:
    static constexpr Haptics::Pulse HitTaken{0.6f, 90};
    static constexpr Haptics::Pulse Kill{0.35f, 50};
    static constexpr Haptics::Pulse Blast{1.0f, 220};

    FirstPersonPlayer* player = nullptr;
    GameManager* game = nullptr;

protected:
    // What happened while the HUD was away is not felt when it comes back.
    void onEnable() override;
    void onLateFrame() override;

private:
    // Whether a grenade went off since the last frame (the world's explosions).
    bool blastSinceLastFrame();

    double lastHitTime = 0.0;
    int kills = 0;
    double lastBlastTime = -1.0;
};

}  // namespace mg
