/*
 * Runs a fade as a coroutine that sets the overlay picture's alpha frame by frame from elapsed
 * time over duration. Fading out continues past full cover: it restores the player behind the
 * opaque picture, holds, hides the overlay, then tells the mission hooks. Fading in just clears
 * the picture and hides the overlay.
 */
#include "gameplay/player/fade_overlay.hpp"

#include <algorithm>

#include "gameplay/mission_hooks.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

namespace mg {

void FadeOverlay::Fade(Color color, float seconds, Mode mode) {
    stopAllSequences();  // a new fade replaces one under way
    startSequence(mode == Mode::FadeOut ? FadeOut(color, seconds) : FadeIn(color, seconds));
}

void FadeOverlay::setOpacity(Color color, float opacity) {
    if (overlayImage) overlayImage->color = color.withAlpha(std::clamp(opacity, 0.0f, 1.0f));
}

Sequence FadeOverlay::FadeOut(Color color, float seconds) {
    // Reset before the overlay is shown, since a finished fade-out leaves the alpha at 1.
    setOpacity(color, 0.0f);
    if (overlay) overlay->setActive(true);
    double elapsed = 0.0;
    while (!Clock::reached(elapsed, seconds)) {
        co_await nextFrame();
        elapsed += engine().clock().frameDelta();
        setOpacity(color, static_cast<float>(elapsed / seconds));
    }
    // Covers a duration already reached at the start, when the loop never runs.
    setOpacity(color, 1.0f);
    RestorePlayer();
    co_await wait(ReviveHold);
    if (overlay) overlay->setActive(false);
    if (MissionHooks* hooks = MissionHooks::live()) hooks->ReviveFinished();
}

Sequence FadeOverlay::FadeIn(Color color, float seconds) {
    setOpacity(color, 1.0f);
    if (overlay) overlay->setActive(true);
    double elapsed = 0.0;
    while (!Clock::reached(elapsed, seconds)) {
        co_await nextFrame();
        elapsed += engine().clock().frameDelta();
        // With seconds = 2, elapsed 0.5 gives 0.75; a last frame ending at 2.1 gives -0.05, which
        // setOpacity clamps to 0.
        setOpacity(color, static_cast<float>(1.0 - elapsed / seconds));
    }
    if (overlay) overlay->setActive(false);
}

void FadeOverlay::RestorePlayer() {
    FirstPersonPlayer* player = FirstPersonPlayer::find(engine());
    if (!player) return;
    // Set before UpdateText, so the refreshed HUD reads the full value.
    player->hitPoints = FirstPersonPlayer::FullHitPoints;
    if (MissionHooks* hooks = MissionHooks::live()) hooks->UpdateText();
    if (player->look) player->look->setEnabled(true);
    player->rotationFrozen = true;
    if (player->movement) player->movement->teleport(player->movement->startingPosition);
}

}  // namespace mg
