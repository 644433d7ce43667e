/*
 * Turns tracers, impacts, explosions and hit puffs into timed entries of one list. The four makers
 * fill in colour, size and duration and hand the entry to push, which drops finished entries,
 * makes room under the two caps and appends, so the front is the oldest. Finished entries
 * otherwise stay until a later push or clear(), so liveAt tells whether one still shows.
 */
#include "platform/engine/visual_effects.hpp"

#include <algorithm>

namespace mg {

namespace {

const Color TracerYellow{1.0f, 0.9f, 0.55f, 0.9f};
const Color ScorchGrey{0.12f, 0.11f, 0.1f, 0.85f};
const Color FireOrange{1.0f, 0.6f, 0.2f, 1.0f};
const Color BloodRed{0.6f, 0.05f, 0.04f, 0.9f};
constexpr float ImpactRadius = 0.07f;
constexpr float HitPuffRadius = 0.18f;

}  // namespace

float VisualEffect::progressAt(double now) const {
    // Counts as over at once, which also avoids dividing by zero.
    if (duration <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp((now - startTime) / duration, 0.0, 1.0));
}

void VisualEffects::tracer(glm::vec3 from, glm::vec3 to, double now) {
    // A distance of 35 takes 0.05 s; 7 would take 0.01 and is raised to 0.035, and 140 would take
    // 0.2 and is cut to 0.12.
    const double flight = static_cast<double>(glm::length(to - from) / TracerSpeed);
    push({VisualEffect::Kind::Tracer, from, to, glm::vec3(0.0f, 1.0f, 0.0f), TracerWidth,
          TracerYellow, now, std::clamp(flight, TracerShortest, TracerLongest)});
}

void VisualEffects::impact(glm::vec3 point, glm::vec3 normal, double now) {
    push({VisualEffect::Kind::Impact, point, point, normal, ImpactRadius, ScorchGrey, now,
          ImpactSeconds});
}

void VisualEffects::explosion(glm::vec3 center, float radius, double now) {
    push({VisualEffect::Kind::Explosion, center, center, glm::vec3(0.0f, 1.0f, 0.0f), radius,
          FireOrange, now, ExplosionSeconds});
}

void VisualEffects::hitPuff(glm::vec3 point, double now) {
    push({VisualEffect::Kind::HitPuff, point, point, glm::vec3(0.0f, 1.0f, 0.0f), HitPuffRadius,
          BloodRed, now, HitPuffSeconds});
}

void VisualEffects::push(const VisualEffect& effect) {
    dropFinished(effect.startTime);
    if (effect.kind == VisualEffect::Kind::Impact) {
        const auto isMark = [](const VisualEffect& e) {
            return e.kind == VisualEffect::Kind::Impact;
        };
        if (static_cast<std::size_t>(std::count_if(effects.begin(), effects.end(), isMark)) >=
            MarkCapacity)
            effects.erase(std::find_if(effects.begin(), effects.end(), isMark));
    }
    // The mark cap comes first, so with 256 entries of which 48 are marks, a new mark replaces the
    // oldest mark and nothing else goes.
    if (effects.size() >= Capacity) effects.erase(effects.begin());
    effects.push_back(effect);
}

void VisualEffects::dropFinished(double now) {
    std::erase_if(effects,
                  [now](const VisualEffect& e) { return now >= e.startTime + e.duration; });
}

}  // namespace mg
