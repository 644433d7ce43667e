#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace mg {

// The game's one source of random draws. The game seeds it once at start, from the
// system's entropy unless a seed was asked for; a fresh one (a test's engine) draws the
// same sequence every time. Tests queue the values that the next draws return, so that
// random rewards and offers can be pinned.
class Random {
public:
    // A seed from the system's entropy, different on every call.
    static std::uint32_t entropySeed();

    void seed(std::uint32_t value);
    std::uint32_t seedValue() const { return baseSeed; }
    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // A float in [min, max].
    float range(float min, float max);
    // The next draw returns value (clamped to the draw's range).
    void queueNext(double value) { forced.push_back(value); }
    // A seed for a component that keeps its own generator (a weapon's scatter), so that
    // its draws never take a value queued for the game's rewards. Each call gives the next
    // of a sequence fixed by the seed, and the game's own draws are left as they were.
    std::uint32_t streamSeed();

private:
    static constexpr std::uint32_t FreshSeed = 12345u;
    std::uint32_t baseSeed = FreshSeed;
    std::uint64_t streamsGiven = 0;
    std::mt19937 engine{FreshSeed};
    std::deque<double> forced;
};

}  // namespace mg
