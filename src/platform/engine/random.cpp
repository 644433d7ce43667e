#include "platform/engine/random.hpp"

#include <algorithm>

namespace mg {

std::uint32_t Random::entropySeed() {
    std::random_device entropy;
    return entropy();
}

void Random::seed(std::uint32_t value) {
    baseSeed = value;
    streamsGiven = 0;
    engine.seed(value);
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    if (!forced.empty()) {
        const double value = forced.front();
        forced.pop_front();
        // Clamped before it turns into an integer, which a value beyond int could not.
        return static_cast<int>(
            std::clamp(value, static_cast<double>(min), static_cast<double>(maxExclusive - 1)));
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

std::uint32_t Random::streamSeed() {
    // A splitmix step over the seed and the count of streams handed out: well spread even
    // for neighbouring seeds, and independent of how many draws the game has taken.
    std::uint64_t z = (static_cast<std::uint64_t>(baseSeed) << 32) + ++streamsGiven;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

}  // namespace mg
