#pragma once
#include <array>

#include <glm/glm.hpp>

namespace mg {

class Camera;

// Where the world is seen from for one frame: the view and projection of a camera, its
// frustum for culling, and the camera's far clip and per-layer cull distances. The camera
// looks along its object's -z with +y up.
struct WorldView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    // Inward-facing planes (normal, offset): left, right, bottom, top, near, far.
    std::array<glm::vec4, 6> planes{};

    // cameraWorld is the camera object's world matrix; aspect is width / height.
    static WorldView look(const glm::mat4& cameraWorld, float fieldOfViewDegrees, float aspect,
                          float nearClip, float farClip);

    // Whether any of a sphere lies inside the frustum.
    bool sees(glm::vec3 center, float radius) const;
    // Distance that the cull distances measure: straight from the eye when spherical,
    // along the view direction otherwise; to the sphere's nearest point, never below 0.
    float cullDistance(glm::vec3 center, float radius, bool spherical) const;
    // Whether the camera draws an object of this layer with these bounds at all.
    bool draws(const Camera& camera, int layer, glm::vec3 center, float radius) const;
    // A world point in screen pixels (origin top left, y down) and its depth along the view;
    // depth is 0 or below for points behind the eye.
    glm::vec3 toScreen(glm::vec3 point, glm::vec2 screen) const;
};

}  // namespace mg
