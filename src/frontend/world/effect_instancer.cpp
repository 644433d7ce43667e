#include "frontend/world/effect_instancer.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontend/world/world_instance.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/visual_effects.hpp"

namespace mg {

namespace {

constexpr std::uint8_t Full = 255;
const Color FlashWhite{1.0f, 0.95f, 0.8f, 1.0f};
const Color MuzzleYellow{1.0f, 0.8f, 0.35f, 1.0f};
const Color Smoke{0.28f, 0.27f, 0.26f, 1.0f};
const Color FireDark{0.55f, 0.12f, 0.02f, 1.0f};
constexpr float MuzzleFlashSize = 0.09f;
constexpr int SmokePuffs = 5;

WorldInstance glow(glm::mat4 model, Color colour, bool additive) {
    return {model, WorldInstance::pack(colour), {Full, 0, additive ? Full : std::uint8_t{0}, 0}};
}

WorldInstance soft(glm::mat4 model, Color colour) {
    return {model, WorldInstance::pack(colour), {Full, Full, 0, 0}};
}

glm::mat4 at(glm::vec3 position, glm::vec3 size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), size);
}

// A turn that takes +y onto the unit direction.
glm::quat upTo(glm::vec3 direction) {
    return glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), direction);
}

float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

void explosion(const VisualEffect& e, float p, InstanceLists& out) {
    const float r = e.size;
    if (p < 0.12f) {
        const float f = p / 0.12f;
        out.spheres.push_back(glow(at(e.position, glm::vec3(2.0f * r * (0.4f + 0.6f * f))),
                                   FlashWhite.withAlpha(1.0f - f), true));
    }
    if (p < 0.55f) {
        const float f = p / 0.55f;
        Color fire = e.color;
        fire = {fire.r + (FireDark.r - fire.r) * f, fire.g + (FireDark.g - fire.g) * f,
                fire.b + (FireDark.b - fire.b) * f, 1.0f - f * f};
        out.spheres.push_back(glow(at(e.position + glm::vec3(0.0f, 0.3f * r * f, 0.0f),
                                      glm::vec3(2.0f * r * (0.35f + 0.65f * easeOut(f)))),
                                   fire, false));
    }
    // Smoke: a few puffs that rise, spread and thin out, starting as the fire cools.
    for (int i = 0; i < SmokePuffs; ++i) {
        const float start = 0.1f + 0.06f * static_cast<float>(i);
        if (p < start) continue;
        const float f = (p - start) / (1.0f - start);
        const float angle = 2.4f * static_cast<float>(i);
        const glm::vec3 drift(std::cos(angle) * 0.4f * r, (0.4f + 1.2f * f) * r,
                              std::sin(angle) * 0.4f * r);
        const float size = 2.0f * r * (0.5f + 0.6f * f);
        out.spheres.push_back(
            soft(at(e.position + drift, glm::vec3(size)), Smoke.withAlpha(0.75f * (1.0f - f))));
    }
}

}  // namespace

void EffectInstancer::append(const VisualEffect& e, double now, InstanceLists& out) {
    if (!e.liveAt(now)) return;
    const float p = e.progressAt(now);
    switch (e.kind) {
        case VisualEffect::Kind::Tracer: {
            const glm::vec3 span = e.end - e.position;
            const float length = glm::length(span);
            if (length < 1e-3f) return;
            const glm::mat4 rod = glm::translate(glm::mat4(1.0f), e.position + 0.5f * span) *
                                  glm::mat4_cast(upTo(span / length)) *
                                  glm::scale(glm::mat4(1.0f), {e.size, length, e.size});
            out.cylinders.push_back(glow(rod, e.color.withAlpha(e.color.a * (1.0f - p)), true));
            return;
        }
        case VisualEffect::Kind::Impact: {
            // Holds, then fades over its last fifth.
            const float fade = std::clamp((1.0f - p) * 5.0f, 0.0f, 1.0f);
            const glm::mat4 mark =
                glm::translate(glm::mat4(1.0f), e.position) *
                glm::mat4_cast(upTo(glm::normalize(e.normal))) *
                glm::scale(glm::mat4(1.0f), {2.0f * e.size, 0.004f, 2.0f * e.size});
            out.spheres.push_back(soft(mark, e.color.withAlpha(e.color.a * fade)));
            return;
        }
        case VisualEffect::Kind::Explosion:
            explosion(e, p, out);
            return;
        case VisualEffect::Kind::HitPuff:
            out.spheres.push_back(
                soft(at(e.position, glm::vec3(2.0f * e.size * (0.3f + 0.7f * easeOut(p)))),
                     e.color.withAlpha(e.color.a * (1.0f - p))));
            return;
    }
}

void EffectInstancer::appendMuzzleFlash(const RenderShape& shape, const glm::mat4& frame,
                                        double now, InstanceLists& out) {
    if (!shape.muzzleFlashShownAt(now)) return;
    const float age =
        static_cast<float>((now - shape.muzzleFlashTime) / RenderShape::MuzzleFlashSeconds);
    const glm::mat4 base = frame * glm::translate(glm::mat4(1.0f), *shape.muzzle);
    const float s = MuzzleFlashSize * (1.0f - 0.4f * age);
    // A bright core and a longer flame along the barrel (-z), both adding light.
    out.spheres.push_back(glow(base * glm::scale(glm::mat4(1.0f), glm::vec3(s)), FlashWhite, true));
    out.spheres.push_back(glow(base * glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.6f * s}) *
                                   glm::scale(glm::mat4(1.0f), {0.8f * s, 0.8f * s, 2.2f * s}),
                               MuzzleYellow.withAlpha(0.8f), true));
}

}  // namespace mg
