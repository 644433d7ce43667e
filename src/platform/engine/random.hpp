#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace mg {

// The game's one source of random draws. Tests queue the values that the next draws
// return, so that random rewards and offers can be pinned.
class Random {
public:
    void seed(std::uint32_t value) { engine.seed(value); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // A float in [min, max].
    float range(float min, float max);
    // The next draw returns value (clamped to the draw's range).
    void queueNext(double value) { forced.push_back(value); }

private:
    std::mt19937 engine{12345u};
    std::deque<double> forced;
};

}  // namespace mg
