#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"

namespace mg {

// One placed unit solid, as the instanced draw reads it: the matrix that takes the unit
// mesh into the world, its colour and how it is shaded.
struct WorldInstance {
    glm::mat4 model{1.0f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // straight RGBA
    // Shading, each 0 to 255: glow (unlit, 255 full), soft (alpha falls off toward the rim
    // of the unit shape's x-z disc, or of a box's x-z square: shadows, smoke), additive (adds light
    // instead of covering), texture (see textureCode).
    std::array<std::uint8_t, 4> shading{0, 0, 0, 0};

    static std::array<std::uint8_t, 4> pack(Color color);
    // The texture byte: 0 for none, else 1 + the texture array's layer, plus FollowsObject
    // when the texture travels with the instance instead of tiling by world position.
    static constexpr std::uint8_t FollowsObject = 64;
    static std::uint8_t textureCode(int layer, bool followsObject);
};

// The instances of one pass, one list per unit mesh so that each kind is one draw call.
struct InstanceLists {
    std::vector<WorldInstance> boxes, spheres, cylinders, sprites;

    void clear();
    std::size_t size() const {
        return boxes.size() + spheres.size() + cylinders.size() + sprites.size();
    }
};

}  // namespace mg
