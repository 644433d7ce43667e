// Makes the world's surface textures and effect sprites (assets/textures/<name>.png) from
// noise, so that every picture of the world is our own. Surfaces tile without a seam and
// average a mid grey: the renderer multiplies them by twice a part's colour, so one brick
// texture serves red and yellow brick alike. Camouflage netting carries its own colours
// (its parts are mid grey). Sprites are white-hot to dark and clear at their rim; the sky's
// clouds are a tiling sheet of cover.
//
//   marrowgate-textures OUTPUT_DIR

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>

#include <glm/glm.hpp>

#include "frontend/render/frame_capture.hpp"
#include "frontend/world/world_textures.hpp"
#include "textures/texture_noise.hpp"

namespace mg::textures {
namespace {

using Texel = glm::vec4;                                 // straight RGBA, 0 to 1
using Painter = std::function<Texel(float u, float v)>;  // u, v in [0, 1), v down

constexpr int Size = world_textures::Size;
constexpr float Tau = 6.2831853f;

glm::vec3 grey(float v) {
    return glm::vec3(v);
}

Texel opaque(glm::vec3 c) {
    return {glm::clamp(c, 0.0f, 1.0f), 1.0f};
}

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// 1 on a line of the given width (in cells) at every whole number of x, 0 between.
float seam(float x, float width) {
    const float d = std::abs(x - std::round(x));
    return 1.0f - smoothstep(0.5f * width, 0.5f * width + 0.02f, d);
}

Texel concrete(float u, float v) {
    const TileNoise n(11);
    float g = 0.5f + 0.22f * (n.fractal(u * 6, v * 6, 6, 5) - 0.5f);
    g += 0.1f * (n.fractal(u * 48, v * 48, 48, 2) - 0.5f);
    if (n.value(u * 96, v * 96, 96) > 0.86f) g -= 0.1f;  // air pockets
    g -= 0.06f * seam(v * 2.0f, 0.012f);                 // the joints of the formwork
    return opaque(grey(g) * glm::vec3(1.02f, 1.0f, 0.97f));
}

Texel brick(float u, float v) {
    const TileNoise n(23);
    constexpr int Rows = 12, Bricks = 4;
    const float row = v * Rows;
    const int r = static_cast<int>(std::floor(row));
    const float across = u * Bricks + (r % 2 == 0 ? 0.0f : 0.5f);
    const int b = static_cast<int>(std::floor(across));
    const float mortar = std::max(seam(row, 0.13f), seam(across, 0.045f));
    const float tone =
        0.42f + 0.16f * n.cell(b, r, Bricks * 2) + 0.1f * (n.fractal(u * 32, v * 32, 32, 3) - 0.5f);
    const glm::vec3 face = grey(tone) * glm::vec3(1.0f, 0.97f, 0.95f);
    // Mortar is pale and grey whatever the brick: cool here against the warm tint.
    const glm::vec3 joint =
        glm::vec3(0.56f, 0.72f, 0.82f) * (0.9f + 0.2f * n.value(u * 64, v * 64, 64));
    return opaque(glm::mix(face, joint, mortar));
}

Texel plaster(float u, float v) {
    const TileNoise n(37);
    float g = 0.5f + 0.14f * (n.fractal(u * 4, v * 4, 4, 4) - 0.5f);
    g += 0.05f * (n.fractal(u * 64, v * 64, 64, 2) - 0.5f);
    // Thin cracks where a stretched noise crosses its middle.
    const float crack = std::abs(n.fractal(u * 8, v * 3, 8, 3) - 0.5f);
    g -= 0.06f * (1.0f - smoothstep(0.0f, 0.008f, crack));
    return opaque(grey(g));
}

Texel wood(float u, float v) {
    const TileNoise n(41);
    constexpr int Planks = 8;
    const float across = v * Planks;
    const int p = static_cast<int>(std::floor(across));
    // Each plank ends at its own place along the run.
    const float joint = u * 2.0f + n.cell(p, 0, Planks);
    const float grain = n.fractal(u * 3.0f + 0.3f * static_cast<float>(p), across * 6.0f, 3, 4);
    float g = 0.44f + 0.14f * n.cell(p, 7, Planks) + 0.22f * (grain - 0.5f);
    g += 0.06f * std::sin(Tau * (u * 10.0f + 2.0f * grain));
    const float gap = std::max(seam(across, 0.09f), seam(joint, 0.02f));
    const glm::vec3 c = grey(g) * glm::vec3(1.05f, 1.0f, 0.93f);
    return opaque(glm::mix(c, grey(0.12f), gap));
}

Texel metal(float u, float v) {
    const TileNoise n(53);
    constexpr int Ridges = 16;
    float g = 0.5f + 0.13f * std::sin(Tau * u * Ridges);
    g += 0.1f * (n.fractal(u * 32, v * 2, 32, 3) - 0.5f);  // streaks run down the sheet
    g -= 0.1f * seam(v * 2.0f, 0.01f);                     // the sheets' overlaps
    glm::vec3 c = grey(g) * glm::vec3(0.98f, 1.0f, 1.03f);
    const float rust = smoothstep(0.6f, 0.72f, n.fractal(u * 5, v * 5, 5, 4));
    return opaque(glm::mix(c, glm::vec3(0.62f, 0.4f, 0.26f) * (0.8f + 0.4f * g), rust * 0.8f));
}

Texel sand(float u, float v) {
    const TileNoise n(67);
    const float drift = n.fractal(u * 3, v * 3, 3, 3);
    float g = 0.5f + 0.06f * std::sin(Tau * (v * 9.0f + 1.5f * drift));  // ripples
    g += 0.12f * (n.fractal(u * 6, v * 6, 6, 3) - 0.5f);
    g += 0.12f * (n.value(u * 128, v * 128, 128) - 0.5f);  // grains
    return opaque(grey(g) * glm::vec3(1.02f, 1.0f, 0.96f));
}

Texel grass(float u, float v) {
    const TileNoise n(79);
    const float clump = n.fractal(u * 5, v * 5, 5, 4);
    const float blades = n.fractal(u * 64, v * 64, 64, 2);
    const float g = 0.4f + 0.2f * clump + 0.24f * (blades - 0.5f);
    // Dry patches turn yellow, lush ones deeper green.
    const float dry = smoothstep(0.6f, 0.8f, n.fractal(u * 3 + 7, v * 3, 3, 3));
    const glm::vec3 tint =
        glm::mix(glm::vec3(0.96f, 1.02f, 0.92f), glm::vec3(1.12f, 1.04f, 0.8f), dry);
    return opaque(grey(g) * tint);
}

Texel netting(float u, float v) {
    const TileNoise n(97);
    const float f = n.fractal(u * 4, v * 4, 4, 4);
    glm::vec3 c = f < 0.42f   ? glm::vec3(0.2f, 0.25f, 0.14f)
                  : f < 0.53f ? glm::vec3(0.36f, 0.38f, 0.22f)
                  : f < 0.62f ? glm::vec3(0.4f, 0.31f, 0.2f)
                              : glm::vec3(0.55f, 0.5f, 0.36f);
    c *= 0.85f + 0.3f * n.value(u * 96, v * 96, 96);  // the cut leaves
    // The net's diamond mesh shows through as dark cords.
    const float cords = std::max(seam((u + v) * 24.0f, 0.08f), seam((u - v) * 24.0f, 0.08f));
    return opaque(glm::mix(c, glm::vec3(0.1f, 0.1f, 0.08f), 0.7f * cords));
}

// A sprite's distance from its centre, 0 to about 1 at the rim, its edge roughened.
float ragged(float u, float v, const TileNoise& n, float roughness) {
    const float x = 2.0f * u - 1.0f, y = 2.0f * v - 1.0f;
    const float r = std::sqrt(x * x + y * y);
    const float angle = std::atan2(y, x) / Tau + 0.5f;
    return r + roughness * (n.fractal(angle * 8.0f, r * 3.0f, 8, 3) - 0.5f);
}

Texel fireball(float u, float v) {
    const TileNoise n(113);
    const float d = ragged(u, v, n, 0.5f);
    const float turbulence = n.fractal(u * 6, v * 6, 6, 4);
    const float heat = std::clamp(1.25f - 1.3f * d + 0.5f * (turbulence - 0.5f), 0.0f, 1.0f);
    const glm::vec3 c = heat > 0.6f ? glm::mix(glm::vec3(1.0f, 0.62f, 0.2f),
                                               glm::vec3(1.0f, 0.95f, 0.75f), (heat - 0.6f) / 0.4f)
                                    : glm::mix(glm::vec3(0.45f, 0.1f, 0.03f),
                                               glm::vec3(1.0f, 0.62f, 0.2f), heat / 0.6f);
    return {c, smoothstep(0.95f, 0.55f, d)};
}

Texel smoke(float u, float v) {
    const TileNoise n(131);
    const float d = ragged(u, v, n, 0.45f);
    const float puff = n.fractal(u * 5, v * 5, 5, 4);
    return {grey(0.75f + 0.35f * (puff - 0.5f)),
            smoothstep(0.95f, 0.35f, d) * (0.55f + 0.6f * puff)};
}

// A tiling sheet of cumulus for the sky: the cover in alpha, clear sky between the heaps;
// the grey says how much of the sun's light a heap's face takes, bright crowns over darker,
// denser bellies.
Texel clouds(float u, float v) {
    const TileNoise n(151);
    const float heaps = n.fractal(u * 4, v * 4, 4, 5);
    const float wisps = n.fractal(u * 16, v * 16, 16, 3);
    const float density = heaps + 0.15f * (wisps - 0.5f);
    const float cover = smoothstep(0.5f, 0.68f, density);
    const float shade = 1.0f - 0.45f * smoothstep(0.58f, 0.8f, density);
    return {grey(shade), cover};
}

// Where a bullet struck: a black hole in a dark crater, ringed by the paler surface its
// chips flew off, with a few cracks running out; clear beyond it, so that the surface shows
// through.
Texel bulletHole(float u, float v) {
    const TileNoise n(167);
    const float d = ragged(u, v, n, 0.2f);
    const float angle = std::atan2(2.0f * v - 1.0f, 2.0f * u - 1.0f) / Tau + 0.5f;
    const float cracks = smoothstep(0.78f, 0.92f, n.fractal(angle * 16.0f, 0.0f, 16, 2)) *
                         smoothstep(0.95f, 0.4f, d);
    const float grain = 0.85f + 0.3f * n.value(u * 32, v * 32, 32);
    glm::vec3 c = grey(0.82f * grain);
    c = glm::mix(c, grey(0.22f), smoothstep(0.46f, 0.36f, d));  // the crater
    c = glm::mix(c, grey(0.02f), smoothstep(0.26f, 0.18f, d));  // the hole
    c = glm::mix(c, grey(0.1f), 0.8f * cracks);
    const float ring = 0.8f * smoothstep(0.8f, 0.6f, d) * grain;
    return {c, std::clamp(std::max(ring, 0.85f * cracks), 0.0f, 1.0f)};
}

void write(const std::filesystem::path& file, const Painter& paint) {
    FrameCapture picture;
    picture.size = {Size, Size};
    picture.rgba.resize(static_cast<std::size_t>(Size) * Size * 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const Texel t = glm::clamp(
                paint((static_cast<float>(x) + 0.5f) / Size, (static_cast<float>(y) + 0.5f) / Size),
                0.0f, 1.0f);
            for (int k = 0; k < 4; ++k)
                picture.rgba[(static_cast<std::size_t>(y) * Size + x) * 4 + k] =
                    static_cast<std::uint8_t>(std::lround(t[k] * 255.0f));
        }
    if (!picture.savePng(file)) throw std::runtime_error("cannot write " + file.string());
    std::cout << file.string() << "\n";
}

}  // namespace
}  // namespace mg::textures

int main(int argc, char** argv) {
    using namespace mg::textures;
    if (argc != 2) {
        std::cerr << "usage: marrowgate-textures OUTPUT_DIR\n";
        return 2;
    }
    const std::pair<const char*, Painter> painters[] = {
        {"concrete", concrete}, {"brick", brick}, {"plaster", plaster}, {"wood", wood},
        {"metal", metal},       {"sand", sand},   {"grass", grass},     {"netting", netting},
        {"fireball", fireball}, {"smoke", smoke}, {"clouds", clouds},   {"bullet_hole", bulletHole},
    };
    try {
        const std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        for (const auto& [name, paint] : painters) {
            if (mg::world_textures::layerOf(name) < 0)
                throw std::runtime_error(std::string("no layer for ") + name);
            write(out / (std::string(name) + ".png"), paint);
        }
    } catch (const std::exception& e) {
        std::cerr << "marrowgate-textures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
