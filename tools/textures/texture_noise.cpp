/*
 * Makes repeatable, tiling noise without stored tables: fractal() sums octaves of value(), which
 * blends the four lattice corners that cell() hashes from position and seed.
 */
#include "textures/texture_noise.hpp"

#include <cmath>

namespace mg::textures {

namespace {

int wrap(int v, int period) {
    // The remainder keeps the sign of v: -1 with period 8 gives -1, moved up to 7.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float smooth(float t) {
    // Its slope is zero at 0 and 1, so neighbouring cells meet without a crease.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float TileNoise::cell(int x, int y, int period) const {
    std::uint32_t h = static_cast<std::uint32_t>(wrap(x, period)) * 374761393u +
                      static_cast<std::uint32_t>(wrap(y, period)) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float TileNoise::value(float x, float y, int period) const {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    // At the last cell, ix + 1 wraps to column 0, which closes the seam.
    const float a = cell(ix, iy, period), b = cell(ix + 1, iy, period);
    const float c = cell(ix, iy + 1, period), d = cell(ix + 1, iy + 1, period);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float TileNoise::fractal(float x, float y, int period, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value(x, y, period);
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.875 together; dividing restores the 0 to 1 range.
    return sum / total;
}

}  // namespace mg::textures
