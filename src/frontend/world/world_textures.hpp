#pragma once
#include <array>
#include <string_view>

namespace mg::world_textures {

// The world's textures, one layer each of a texture array, in this order: first the
// surfaces (RenderPart::Surface k lies in layer k - 1), then the effects' sprites and the
// sky's clouds. Each is a Size x Size PNG in <assets>/textures, made by
// tools/generate_textures.sh.
inline constexpr int Size = 256;
inline constexpr std::array<std::string_view, 12> Names{
    "concrete", "brick",   "plaster",  "wood",  "metal",  "sand",
    "grass",    "netting", "fireball", "smoke", "clouds", "bullet_hole",
};
inline constexpr int SurfaceCount = 8;
inline constexpr int FireballLayer = 8;
inline constexpr int SmokeLayer = 9;
inline constexpr int CloudLayer = 10;
inline constexpr int BulletHoleLayer = 11;

// How many metres of a surface one repeat of its texture covers, by layer.
inline constexpr std::array<float, SurfaceCount> TileMetres{2.0f, 1.0f, 2.0f, 1.6f,
                                                            1.6f, 4.0f, 3.0f, 2.5f};

constexpr int layerOf(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace mg::world_textures
