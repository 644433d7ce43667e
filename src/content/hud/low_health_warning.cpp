/*
 * Runs the low-health alarm as a two-state switch: off, or beating. Late frames check the player's
 * health, start or stop the alarm on a change, and while it beats schedule the sound and derive
 * the vignette's strength from the time since the last beat.
 */
#include "content/hud/low_health_warning.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/player/first_person_player.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

constexpr double SlowestBeat = 1.0, FastestBeat = 0.55;
constexpr float RestingAlpha = 0.6f, ThrobAlpha = 0.4f;
constexpr double ThrobSeconds = 0.3;

}  // namespace

double LowHealthWarning::beatSeconds(float hitPoints) {
    // At 12.5 hit points the share is 0.5, giving 0.55 + 0.45 * 0.5 = 0.775 seconds.
    const double share = std::clamp(static_cast<double>(hitPoints) / BelowHitPoints, 0.0, 1.0);
    return FastestBeat + (SlowestBeat - FastestBeat) * share;
}

void LowHealthWarning::onStart() {
    stop();
}

void LowHealthWarning::onDisable() {
    stop();
}

void LowHealthWarning::stop() {
    beating = false;
    vignette.show(false);
}

void LowHealthWarning::onLateFrame() {
    if (!player) return;
    const bool low = player->hitPoints < BelowHitPoints && !player->dead();
    if (!low) {
        if (beating) stop();
        return;
    }
    const double now = engine().clock().gameTime();
    if (!beating) {
        beating = true;
        // Due immediately, so the first beat falls in the frame the alarm starts.
        nextBeat = now;
        vignette.show(true);
    }
    if (now >= nextBeat) {
        lastBeat = now;
        // The interval is fixed at the beat; health lost meanwhile shortens only the one after.
        nextBeat = now + beatSeconds(player->hitPoints);
        if (heartbeat)
            if (AudioManager* audio = AudioManager::find(engine());
                audio && audio->otherAudioSource)
                audio->otherAudioSource->playOneShot(*heartbeat);
    }
    const double sinceBeat = now - lastBeat;
    const float throb =
        sinceBeat < ThrobSeconds ? static_cast<float>(1.0 - sinceBeat / ThrobSeconds) : 0.0f;
    // Squaring makes the throb drop quickly: 0.15 seconds after a beat it is 0.5, so alpha is 0.6
    // + 0.4 * 0.25 = 0.7.
    vignette.setAlpha(RestingAlpha + ThrobAlpha * throb * throb);
}

}  // namespace mg
