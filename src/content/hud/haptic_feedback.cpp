/*
 * Finds what is new by comparison: onEnable records the last hit's time, the kill count and the
 * game time, and onLateFrame compares the current values with those records, moves them on and
 * sends at most one pulse.
 */
#include "content/hud/haptic_feedback.hpp"

#include <optional>

#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/settings/desktop_settings.hpp"

namespace mg {

void HapticFeedback::onEnable() {
    if (player) lastHitTime = player->lastHitTaken().time;
    if (game) kills = game->enemyKilled;
    lastBlastTime = engine().clock().gameTime();
}

bool HapticFeedback::blastSinceLastFrame() {
    bool blast = false;
    // The bound rises as the loop goes, so it ends at the newest explosion's start whatever the
    // list's order, and an explosion still listed next frame is not counted again.
    for (const VisualEffect& effect : engine().effects().all()) {
        if (effect.kind != VisualEffect::Kind::Explosion || effect.startTime <= lastBlastTime)
            continue;
        blast = true;
        lastBlastTime = effect.startTime;
    }
    return blast;
}

void HapticFeedback::onLateFrame() {
    const bool blast = blastSinceLastFrame();
    const bool hit = player && player->lastHitTaken().time != lastHitTime;
    // The records move on even when no pulse is sent, so switching vibration on later does not
    // replay an old hit or kill.
    if (player) lastHitTime = player->lastHitTaken().time;
    const bool kill = game && game->enemyKilled > kills;
    if (game) kills = game->enemyKilled;

    std::optional<Haptics::Pulse> pulse;
    if (blast)
        pulse = Blast;
    else if (hit)
        pulse = HitTaken;
    else if (kill)
        pulse = Kill;
    const DesktopSettings* choices = services().desktop;
    Haptics* haptics = services().haptics;
    if (!pulse || !haptics || (choices && !choices->vibration)) return;
    haptics->vibrate(*pulse);
}

}  // namespace mg
