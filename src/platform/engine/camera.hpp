#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

// What the world renderer draws from: a perspective view with a far clip distance and
// per-layer cull distances (0 = use the far clip), optionally measured spherically, into
// the whole screen or a part of it.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    std::array<float, SceneObject::LayerCount> layerCullDistances{};
    bool layerCullSpherical = false;
    int depth = 0;  // higher draws on top
    // The part of the screen it draws into, as fractions of the screen: x and y of the
    // bottom-left corner, then width and height. A camera on part of the screen (the
    // mini-map) draws over the world view of the full-screen ones.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    bool coversScreen() const { return viewport == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f); }

    // Whether an object of this layer at this distance (or depth along the view) is drawn.
    bool withinCullDistance(int layer, float distance) const;
};

}  // namespace mg
