/*
 * Both draws take the oldest queued value first, clamped into the range, and use the generator
 * only when none is queued.
 */
#include "platform/engine/random.hpp"

#include <algorithm>

namespace mg {

int Random::range(int min, int maxExclusive) {
    // An empty range returns before the queue is read, so it uses up no forced value.
    if (maxExclusive <= min) return min;
    if (!forced.empty()) {
        const double value = forced.front();
        forced.pop_front();
        return std::clamp(static_cast<int>(value), min, maxExclusive - 1);
    }
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    if (!forced.empty()) {
        const double value = forced.front();
        forced.pop_front();
        return std::clamp(static_cast<float>(value), min, max);
    }
    return std::uniform_real_distribution<float>(min, max)(engine);
}

}  // namespace mg
