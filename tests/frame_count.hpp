#pragma once
#include <cmath>

namespace mg {

// The frames of length frame that make up seconds, counted rather than summed: a second of
// 1/60 s frames is 60 frames, not the 61 that adding up 1/60 sixty times can come to.
inline int framesIn(double seconds, double frame) {
    return static_cast<int>(std::ceil(seconds / frame - 1e-6));
}

}  // namespace mg
