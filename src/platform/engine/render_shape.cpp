/*
 * Builds an object's look piece by piece and works out how its animation shows at a given moment.
 * The adding methods append to parts or models and return the shape, so calls chain; asLimb and
 * madeOf then change the newest part, so they must come before the next part is added. The flash
 * and swing queries change nothing and compute their answers from the animation fields.
 */
#include "platform/engine/render_shape.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mg {

RenderShape& RenderShape::box(glm::vec3 center, glm::vec3 size, Color color, glm::quat rotation) {
    parts.push_back({RenderPart::Kind::Box, center, size, rotation, color});
    return *this;
}

RenderShape& RenderShape::capsule(glm::vec3 center, float radius, float height, Color color) {
    // Stored as full extents, so the radius is doubled: radius 0.3 and height 1.8 become (0.6,
    // 1.8, 0.6).
    parts.push_back({RenderPart::Kind::Capsule, center,
                     glm::vec3(2.0f * radius, height, 2.0f * radius),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), color});
    return *this;
}

RenderShape& RenderShape::sphere(glm::vec3 center, float radius, Color color) {
    parts.push_back({RenderPart::Kind::Sphere, center, glm::vec3(2.0f * radius),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), color});
    return *this;
}

RenderShape& RenderShape::cylinder(glm::vec3 center, float radius, float height, Color color,
                                   glm::quat rotation) {
    parts.push_back({RenderPart::Kind::Cylinder, center,
                     glm::vec3(2.0f * radius, height, 2.0f * radius), rotation, color});
    return *this;
}

RenderShape& RenderShape::model(std::string name, glm::vec3 center, glm::vec3 size, Color color,
                                glm::quat rotation) {
    // Models have their own list, so asLimb or madeOf called after this still changes the last
    // entry of parts.
    models.push_back({std::move(name), center, size, rotation, color});
    return *this;
}

RenderShape& RenderShape::asLimb(RenderPart::Limb limb) {
    if (!parts.empty()) parts.back().limb = limb;
    return *this;
}

RenderShape& RenderShape::madeOf(RenderPart::Surface surface) {
    if (!parts.empty()) parts.back().surface = surface;
    return *this;
}

void RenderShape::flash(Color color, float strength, double now) {
    flashColor = color;
    flashStrength = std::clamp(strength, 0.0f, 1.0f);
    flashTime = now;
}

float RenderShape::flashAt(double now) const {
    const double age = now - flashTime;
    // Times before the flash are rejected too, as the fade below would exceed full strength.
    // Strength 0.8 at age 0.09 gives 0.4.
    if (age < 0.0 || age >= FlashSeconds) return 0.0f;
    return flashStrength * static_cast<float>(1.0 - age / FlashSeconds);
}

bool RenderShape::muzzleFlashShownAt(double now) const {
    const double age = now - muzzleFlashTime;
    return muzzle && age >= 0.0 && age < MuzzleFlashSeconds;
}

float RenderShape::limbSwingDegrees(RenderPart::Limb limb) const {
    float side = 0.0f;
    switch (limb) {
        case RenderPart::Limb::LeftLeg:
        case RenderPart::Limb::RightArm:
            side = 1.0f;
            break;
        case RenderPart::Limb::RightLeg:
        case RenderPart::Limb::LeftArm:
            side = -1.0f;
            break;
        case RenderPart::Limb::None:
            return 0.0f;
    }
    // At phase pi/2 and half a stride the left leg gives 35 * 0.5 = 17.5 degrees and the left arm
    // -17.5.
    return side * LimbSwingDegrees * std::clamp(gaitAmount, 0.0f, 1.0f) * std::sin(gaitPhase);
}

}  // namespace mg
