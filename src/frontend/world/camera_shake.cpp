/*
 * Measures how hard recent explosions shake an eye, then turns the eye's matrix to match.
 * strength() reduces the effects to one level, which shaken() takes as its amplitude; neither
 * keeps state, so the same time and inputs give the same view.
 */
#include "frontend/world/camera_shake.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/visual_effects.hpp"

namespace mg::camera_shake {

float strength(const VisualEffects& effects, glm::vec3 eye, double now) {
    float most = 0.0f;
    for (const VisualEffect& e : effects.all()) {
        if (e.kind != VisualEffect::Kind::Explosion) continue;
        const double age = now - e.startTime;
        if (age < 0.0 || age >= Seconds) continue;
        const float near = 1.0f - glm::distance(eye, e.position) / ReachMetres;
        if (near <= 0.0f) continue;
        const auto left = static_cast<float>(1.0 - age / Seconds);
        // The strongest blast wins rather than the sum, so many at once stay within 1. One 14 m
        // away and 0.275 s old gives 0.5 * 0.5 * 0.5 = 0.125.
        most = std::max(most, near * left * left);
    }
    return most;
}

glm::mat4 shaken(const glm::mat4& eye, float strength, double now) {
    if (strength <= 0.0f) return eye;
    // Unrelated quick wobbles about the eye's own axes: up and down more than across.
    const auto t = static_cast<float>(std::fmod(now, 1000.0));
    const float degrees = MostDegrees * strength;
    const float pitch = degrees * std::sin(t * 71.0f) * std::cos(t * 23.0f);
    const float yaw = 0.6f * degrees * std::sin(t * 57.0f + 1.3f);
    const float roll = 0.4f * degrees * std::sin(t * 43.0f + 2.1f);
    // Multiplied on the right, the turns act in the eye's own frame and leave its position alone.
    return eye * glm::rotate(glm::mat4(1.0f), glm::radians(yaw), {0.0f, 1.0f, 0.0f}) *
           glm::rotate(glm::mat4(1.0f), glm::radians(pitch), {1.0f, 0.0f, 0.0f}) *
           glm::rotate(glm::mat4(1.0f), glm::radians(roll), {0.0f, 0.0f, 1.0f});
}

}  // namespace mg::camera_shake
