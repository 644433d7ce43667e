#pragma once
#include <optional>

namespace mg {

// The lower of the two launch angles (degrees above the horizontal) at which a throw at
// `speed` lands `distance` away and `rise` higher; nullopt when out of reach.
std::optional<float> throwPitch(float distance, float rise, float speed, float gravity);

}  // namespace mg
