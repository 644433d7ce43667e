/*
 * Turns the game's running kill and head-shot totals into a short-lived "+N" beside the crosshair.
 * Each late frame compares the totals with those of the frame before, restarts the display if
 * kills were added, and then draws it from its age alone.
 */
#include "content/hud/kill_confirmation.hpp"

#include <algorithm>
#include <string>

#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace mg {

void KillConfirmation::onStart() {
    if (game) {
        // Kills made before this starts become the baseline, so they are not announced.
        kills = game->enemyKilled;
        headShots = game->headShot;
    }
    if (root) {
        if (const auto* rect = root->get<RectTransform>()) restingPosition = rect->anchoredPosition;
        root->setActive(false);
    }
}

void KillConfirmation::onLateFrame() {
    if (!game || !root) return;
    const double now = engine().clock().gameTime();
    const int newKills = game->enemyKilled - kills;
    const bool headShot = game->headShot > headShots;
    kills = game->enemyKilled;
    headShots = game->headShot;
    if (newKills > 0) {
        // Each kill restarts the window, so kills at 0, 1 and 2 seconds read "+1", "+2", "+3"
        // although the last comes 2 seconds after the first.
        const bool stillShown = now - shownAt < ShownSeconds;
        streak = (stillShown ? streak : 0) + newKills;
        shownAt = now;
        if (count) count->text = "+" + std::to_string(streak);
        if (headShotBadge) headShotBadge->object().setActive(headShot);
    }
    draw(now);
}

void KillConfirmation::draw(double now) {
    const double age = now - shownAt;
    const bool shown = age >= 0.0 && age < ShownSeconds;
    root->setActive(shown);
    if (!shown) return;
    // With the factor 4 below, alpha stays at 1 until a share of 0.75, about 0.98 seconds, and is
    // 0.4 at 0.9.
    const float share = static_cast<float>(age / ShownSeconds);
    if (auto* rect = root->get<RectTransform>())
        rect->anchoredPosition = restingPosition + glm::vec2(0.0f, Rise * share);
    // Full strength for most of its life, then a quick fade.
    const float alpha = std::clamp(4.0f * (1.0f - share), 0.0f, 1.0f);
    if (count) count->color.a = alpha;
    if (headShotBadge) headShotBadge->color.a = alpha;
}

}  // namespace mg
