/*
 * Packs colours and texture choices into instance bytes, and empties the lists.
 */
#include "frontend/world/world_instance.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

std::array<std::uint8_t, 4> WorldInstance::pack(Color c) {
    const auto byte = [](float v) {
        // Clamping comes first, as a value above 1 would wrap in the byte; 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

std::uint8_t WorldInstance::textureCode(int layer, bool followsObject) {
    if (layer < 0) return 0;
    // Layer 2 gives 3, or 67 with the flag; layers must stay below 63 to leave the flag's bit
    // alone.
    return static_cast<std::uint8_t>((layer + 1) | (followsObject ? FollowsObject : 0));
}

void InstanceLists::clear() {
    boxes.clear();
    spheres.clear();
    cylinders.clear();
    sprites.clear();
}

}  // namespace mg
