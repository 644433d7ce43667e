#pragma once
#include "content/hud/edge_glow.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class AudioClip;
class FirstPersonPlayer;

// Below a quarter of full health, while the player still stands: a red vignette that
// throbs with a heartbeat, and the heartbeat heard on the effects source, faster the lower
// the health.
class LowHealthWarning : public Component {
public:
    static constexpr float BelowHitPoints = 25.0f;

    FirstPersonPlayer* player = nullptr;
    EdgeGlow vignette;
    const AudioClip* heartbeat = nullptr;

    bool warning() const { return beating; }
    // Seconds from one beat to the next at these hit points.
    static double beatSeconds(float hitPoints);

protected:
    void onStart() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    void stop();

    bool beating = false;
    double nextBeat = 0.0, lastBeat = -1.0e9;
};

}  // namespace mg
