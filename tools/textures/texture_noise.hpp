#pragma once
#include <cstdint>

namespace mg::textures {

// Noise that repeats every `period` lattice cells, so that a texture made of it tiles
// without a seam. Coordinates are in cells; values lie in 0 to 1.
class TileNoise {
public:
    explicit TileNoise(std::uint32_t noiseSeed) : seed(noiseSeed) {}

    // Smooth value noise at (x, y), repeating every period cells on both axes.
    float value(float x, float y, int period) const;
    // Several octaves, each twice as fine and half as strong; the period doubles with them.
    float fractal(float x, float y, int period, int octaves) const;
    // A cell's own random value, 0 to 1, for per-brick or per-plank variation.
    float cell(int x, int y, int period) const;

private:
    std::uint32_t seed;
};

}  // namespace mg::textures
