/*
 * Redraws the flash and the four edge arcs each late frame from the player's last hit, keeping no
 * timer of its own: how strongly they show follows from the hit's age. The shooter's bearing is
 * worked out afresh from the present view, turned into a weight per edge, cut off below a
 * threshold and then faded.
 */
#include "content/hud/damage_indicator.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "gameplay/player/first_person_player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

namespace {

constexpr float FlashAlpha = 0.7f;

glm::vec2 flat(glm::vec3 v) {
    return {v.x, v.z};
}

}  // namespace

// Height is ignored: facing -z with the shooter towards +x gives 90. A shooter straight above or
// below, or a vertical view, has no bearing and counts as straight ahead.
float DamageIndicator::bearingDegrees(glm::vec3 forward, glm::vec3 eye, glm::vec3 shooter) {
    const glm::vec2 ahead = flat(forward), toShooter = flat(shooter - eye);
    if (glm::length(ahead) < 1e-5f || glm::length(toShooter) < 1e-5f) return 0.0f;
    // Seen from above with y up, the player's right is the forward direction turned clockwise.
    const glm::vec2 right(-ahead.y, ahead.x);
    return glm::degrees(std::atan2(glm::dot(toShooter, right), glm::dot(toShooter, ahead)));
}

// The order is that of Edge. A bearing of 30 gives Front 0.87 and Right 0.5, the other two 0.
std::array<float, 4> DamageIndicator::edgeWeights(float bearing) {
    const float radians = glm::radians(bearing);
    const float ahead = std::cos(radians), right = std::sin(radians);
    return {std::max(0.0f, ahead), std::max(0.0f, right), std::max(0.0f, -ahead),
            std::max(0.0f, -right)};
}

void DamageIndicator::onStart() {
    // Read before the first draw, which can shrink the arcs; later sizes start from these, so the
    // shrinking never builds up.
    for (std::size_t edge = 0; edge < arcs.size(); ++edge)
        if (arcs[edge])
            if (const auto* rect = arcs[edge]->object().get<RectTransform>())
                fullSizes[edge] = rect->sizeDelta;
    draw(engine().clock().gameTime());
}

void DamageIndicator::onLateFrame() {
    draw(engine().clock().gameTime());
}

void DamageIndicator::draw(double now) {
    if (!player) return;
    const FirstPersonPlayer::HitTaken& hit = player->lastHitTaken();
    const double age = now - hit.time;

    const bool flashing = age >= 0.0 && age < FlashSeconds;
    flash.show(flashing);
    if (flashing) flash.setAlpha(FlashAlpha * static_cast<float>(1.0 - age / FlashSeconds));

    std::array<float, 4> weights{};
    if (hit.from && age >= 0.0 && age < ArcSeconds) {
        weights = edgeWeights(bearingDegrees(player->forward(), player->eyePosition(), *hit.from));
        const float fade = static_cast<float>(1.0 - age / ArcSeconds);
        // The threshold is tested before the fade is applied, or a fading arc would vanish
        // abruptly at 0.3.
        for (float& weight : weights) weight = weight >= ArcThreshold ? weight * fade : 0.0f;
    }
    // While the player is well, an arc keeps to a band along its edge; only near death does
    // it reach into the view.
    const bool wounded = player->hitPoints <= WoundedShare * FirstPersonPlayer::FullHitPoints;
    for (std::size_t edge = 0; edge < arcs.size(); ++edge) {
        Image* arc = arcs[edge];
        if (!arc) continue;
        arc->object().setActive(weights[edge] > 0.0f);
        // With this gain a weight of about 0.72 or more is fully opaque.
        arc->color.a = std::min(1.0f, 1.4f * weights[edge]);
        if (auto* rect = arc->object().get<RectTransform>()) {
            // The arc's depth into the screen: its height on the top and bottom edges.
            const int deep = edge == Front || edge == Behind ? 1 : 0;
            glm::vec2 size = fullSizes[edge];
            size[deep] *= wounded ? 1.0f : EdgeBandShare;
            rect->sizeDelta = size;
        }
    }
}

}  // namespace mg
