/*
 * Turns a camera's world matrix and lens into the matrices and frustum planes of one frame, then
 * answers culling and projection questions from them. Everything is derived once in look(), and
 * the queries only read it, so a camera that moves needs a new view.
 */
#include "frontend/world/world_view.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/camera.hpp"

namespace mg {

namespace {

// Scaling all four components by the normal's length makes dot(normal, point) + w a true distance,
// which sees() can compare with a radius.
glm::vec4 normalised(glm::vec4 plane) {
    return plane / glm::length(glm::vec3(plane));
}

}  // namespace

WorldView WorldView::look(const glm::mat4& cameraWorld, float fieldOfViewDegrees, float aspect,
                          float nearClip, float farClip) {
    WorldView v;
    v.nearClip = nearClip;
    // Keeps the depth range from collapsing, which would divide by zero in the projection: near
    // 0.1 with far 0.05 gives far 0.101.
    v.farClip = std::max(farClip, nearClip * 1.01f);
    v.eye = glm::vec3(cameraWorld[3]);
    v.forward = glm::normalize(-glm::vec3(cameraWorld[2]));
    v.view = glm::inverse(cameraWorld);
    v.projection = glm::perspective(glm::radians(fieldOfViewDegrees), std::max(aspect, 1e-3f),
                                    v.nearClip, v.farClip);
    v.viewProjection = v.projection * v.view;
    // Planes from the rows of the combined matrix.
    const glm::mat4 m = glm::transpose(v.viewProjection);
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z; x + w >= 0 is
    // row 3 plus row 0, the left plane.
    v.planes = {normalised(m[3] + m[0]), normalised(m[3] - m[0]), normalised(m[3] + m[1]),
                normalised(m[3] - m[1]), normalised(m[3] + m[2]), normalised(m[3] - m[2])};
    return v;
}

bool WorldView::sees(glm::vec3 center, float radius) const {
    return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& p) {
        return glm::dot(glm::vec3(p), center) + p.w >= -radius;
    });
}

float WorldView::cullDistance(glm::vec3 center, float radius, bool spherical) const {
    const glm::vec3 offset = center - eye;
    const float distance = spherical ? glm::length(offset) : glm::dot(offset, forward);
    return std::max(0.0f, distance - radius);
}

bool WorldView::draws(const Camera& camera, int layer, glm::vec3 center, float radius) const {
    return sees(center, radius) &&
           camera.withinCullDistance(layer,
                                     cullDistance(center, radius, camera.layerCullSpherical));
}

glm::vec3 WorldView::toScreen(glm::vec3 point, glm::vec2 screen) const {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    const float depth = glm::dot(point - eye, forward);
    // A point level with the eye has a w of about 0; the floor keeps the division finite.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y, depth};
}

}  // namespace mg
