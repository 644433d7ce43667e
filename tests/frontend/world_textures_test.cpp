#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/world/world_textures.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// Every texture the world renderer lays out is committed, square and of the array's size,
// and every surface has its repeat length.
TEST(WorldTextures, EachLayerHasItsPictureOfTheArraysSize) {
    for (const std::string_view name : world_textures::Names) {
        SCOPED_TRACE(std::string(name));
        const fs::path file =
            fs::path(MG_SOURCE_DIR) / "assets" / "textures" / (std::string(name) + ".png");
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, world_textures::Size);
        EXPECT_EQ(picture->h, world_textures::Size);
        SDL_FreeSurface(picture);
    }
    for (const float metres : world_textures::TileMetres) EXPECT_GT(metres, 0.0f);
}

}  // namespace
}  // namespace mg
