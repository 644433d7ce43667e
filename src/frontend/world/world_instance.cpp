#include "frontend/world/world_instance.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

std::array<std::uint8_t, 4> WorldInstance::pack(Color c) {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void InstanceLists::clear() {
    boxes.clear();
    spheres.clear();
    cylinders.clear();
}

}  // namespace mg
