/*
 * Works out each frame whether a shot landed and animates one image to show it. landedThisFrame
 * compares hit points and mission counts with those of the frame before, starting from the values
 * onStart took. onLateFrame turns the result into a kind and a start time, and draw derives
 * visibility, size and opacity from these alone.
 */
#include "content/hud/hit_marker.hpp"

#include <algorithm>

#include "gameplay/enemies/enemy_health.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

struct Look {
    float size;
    Color colour;
};

Look lookOf(HitMarker::Kind kind) {
    switch (kind) {
        case HitMarker::Kind::HeadShot:
            return {76.0f, theme::Gold};
        case HitMarker::Kind::Kill:
            return {84.0f, theme::Danger};
        case HitMarker::Kind::Hit:
            break;
    }
    return {56.0f, theme::HitMark};
}

double secondsOf(HitMarker::Kind kind) {
    return kind == HitMarker::Kind::Kill ? HitMarker::KillSeconds : HitMarker::HitSeconds;
}

}  // namespace

void HitMarker::onStart() {
    // The mission's layout is active by now: its enemies are the ones that can be hit.
    for (EnemyHealth* health : engine().findAll<EnemyHealth>())
        enemies.push_back({health, health->hitPoints});
    if (game) {
        kills = game->enemyKilled;
        headShots = game->headShot;
    }
    if (marker) marker->object().setActive(false);
}

// Moves every record on as it reads it, so a change is reported in one frame only. Healing raises
// the recorded hit points, so later damage is measured from the healed value.
std::optional<HitMarker::Kind> HitMarker::landedThisFrame() {
    bool hurt = false;
    for (Watched& enemy : enemies) {
        const float now = enemy.health->hitPoints;
        hurt = hurt || now < enemy.hitPoints;
        enemy.hitPoints = now;
    }
    std::optional<Kind> landed;
    if (hurt) landed = Kind::Hit;
    // The later assignments win: a shot that hurts, hits the head and kills in one frame is
    // reported as a kill.
    if (game && game->headShot > headShots) landed = Kind::HeadShot;
    if (game && game->enemyKilled > kills) landed = Kind::Kill;
    if (game) {
        kills = game->enemyKilled;
        headShots = game->headShot;
    }
    return landed;
}

void HitMarker::onLateFrame() {
    const double now = engine().clock().gameTime();
    if (const auto landed = landedThisFrame()) {
        // A kill's red stays up over the smaller hits that follow it.
        if (!(showing() == Kind::Kill && *landed != Kind::Kill)) {
            kind = *landed;
            shownAt = now;
        }
    }
    draw(now);
}

// The kind keeps its last value after the marker fades, so the image's active state, set by the
// last draw, is what tells whether it still counts.
std::optional<HitMarker::Kind> HitMarker::showing() const {
    if (!marker || !marker->object().activeSelf()) return std::nullopt;
    return kind;
}

void HitMarker::draw(double now) {
    if (!marker) return;
    const double age = now - shownAt;
    const double length = secondsOf(kind);
    // The initial start time lies far in the past, so nothing is drawn before the first hit.
    const bool shown = age >= 0.0 && age < length;
    marker->object().setActive(shown);
    if (!shown) return;
    // Falls from 1 at the start to 0 at the end. A head shot begins at 76 * 1.25 = 95 wide and
    // halfway through is 76 * 1.0625 = 80.75.
    const float left = static_cast<float>(1.0 - age / length);
    const Look look = lookOf(kind);
    // It lands a little wide and settles onto the crosshair as it fades.
    const float size = look.size * (1.0f + 0.25f * left * left);
    if (auto* rect = marker->object().get<RectTransform>()) rect->sizeDelta = glm::vec2(size);
    marker->color = look.colour;
    // Opacity holds in full for the first half of the time and then drops evenly to zero.
    marker->color.a *= std::min(1.0f, 2.0f * left);
}

}  // namespace mg
