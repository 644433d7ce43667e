#include "frontend/world/ground_shadows.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/world/world_instance.hpp"

namespace mg::ground_shadows {

namespace {

constexpr float GroundLift = 0.012f;  // just above the ground and the strips painted on it
constexpr float Thickness = 0.004f;
constexpr float BlobSpread = 1.35f;  // a blob reaches a little past its caster
constexpr float LowestSun = 0.2f;    // the sun's height (sine) below which nothing is thrown
constexpr std::uint8_t Soft = 255;

}  // namespace

void blob(const glm::vec3& min, const glm::vec3& max, InstanceLists& out) {
    const glm::vec3 size = max - min;
    const float lift = std::max(0.0f, min.y);
    if (lift > MaxLift || size.y < MinHeight) return;
    if (std::max(size.x, size.z) > 2.0f * BlobMaxHalf) return;
    const glm::vec3 center = 0.5f * (min + max);
    const float fade = 1.0f - lift / MaxLift;
    const glm::mat4 m =
        glm::scale(glm::translate(glm::mat4(1.0f), {center.x, GroundLift, center.z}),
                   {BlobSpread * size.x, Thickness, BlobSpread * size.z});
    out.spheres.push_back(
        {m, WorldInstance::pack(Color{0.0f, 0.0f, 0.0f, BlobAlpha * fade}), {Soft, Soft, 0, 0}});
}

void cast(const glm::vec3& localMin, const glm::vec3& localMax, const glm::mat4& world,
          glm::vec3 towardSun, InstanceLists& out) {
    if (towardSun.y < LowestSun) return;
    // The box's height in the world, from its eight corners.
    float low = 1.0e30f, high = -1.0e30f;
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 corner((k & 1) ? localMax.x : localMin.x, (k & 2) ? localMax.y : localMin.y,
                               (k & 4) ? localMax.z : localMin.z);
        const float y = (world * glm::vec4(corner, 1.0f)).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    low = std::max(low, 0.0f);
    if (low > MaxLift || high - low < MinHeight) return;

    // The box's own axes laid flat, so that a wall's shadow runs along the wall.
    glm::vec3 across(world[0]), along(world[2]);
    across.y = 0.0f;
    along.y = 0.0f;
    const float acrossScale = glm::length(across), alongScale = glm::length(along);
    if (acrossScale < 1e-6f || alongScale < 1e-6f) return;
    across /= acrossScale;
    along /= alongScale;
    // Each metre of height throws the shadow this far, in the box's flat axes.
    const glm::vec2 throwPerMetre = -glm::vec2(towardSun.x, towardSun.z) / towardSun.y;
    const glm::vec2 thrown(glm::dot(throwPerMetre, glm::vec2(across.x, across.z)),
                           glm::dot(throwPerMetre, glm::vec2(along.x, along.z)));
    // The footprint swept from the throw of the box's foot to that of its top: bounded by
    // a rectangle in the box's axes, which is exact for a wall seen end-on or side-on.
    const glm::vec3 localCenter = 0.5f * (localMin + localMax);
    const glm::vec2 footprint((localMax.x - localMin.x) * acrossScale,
                              (localMax.z - localMin.z) * alongScale);
    const glm::vec2 middle = 0.5f * (low + high) * thrown;
    const glm::vec2 size = footprint + (high - low) * glm::abs(thrown);
    const glm::vec3 base(world * glm::vec4(localCenter, 1.0f));
    const glm::vec3 center =
        glm::vec3(base.x, GroundLift, base.z) + across * middle.x + along * middle.y;
    const glm::mat4 m(glm::vec4(across * size.x, 0.0f), glm::vec4(0.0f, Thickness, 0.0f, 0.0f),
                      glm::vec4(along * size.y, 0.0f), glm::vec4(center, 1.0f));
    out.boxes.push_back(
        {m, WorldInstance::pack(Color{0.0f, 0.0f, 0.0f, CastAlpha}), {Soft, Soft, 0, 0}});
}

}  // namespace mg::ground_shadows
