#include "platform/engine/clock.hpp"

#include <algorithm>

namespace mg {

int Clock::beginFrame(double realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0, MaxFrameDelta);
    scaledDelta = realDelta * scale;
    real += realDelta;
    game += scaledDelta;
    ++frames;
    physicsOwed += scaledDelta;
    // A tiny tolerance keeps 50 steps in a game second despite rounding of 1/60 sums.
    const int steps = static_cast<int>((physicsOwed + 1e-9) / PhysicsStep);
    physicsOwed -= steps * PhysicsStep;
    if (physicsOwed < 0.0) physicsOwed = 0.0;
    return steps;
}

}  // namespace mg
