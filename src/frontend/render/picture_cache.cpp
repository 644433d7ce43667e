/*
 * Loads pictures by name on first use and hands out pointers to the kept ones. A request looks
 * among the kept pictures, then among the names that failed before, and only then reads the file.
 * Nine-patches take a detour that reads their guides and uploads just the inside of the frame.
 */
#include "frontend/render/picture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace mg {
namespace {

bool isNinePatch(const std::string& name) {
    return name.size() > 2 && name.ends_with(".9");
}

// The picture inside a nine-patch's guide frame, with the span the guides mark.
Picture loadNinePatch(SDL_Surface& file) {
    Picture picture;
    // Guide reading looks at bytes in R, G, B, A order, whatever format the file decoded to.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&file, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return picture;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    picture.slices = NinePatch::read(pixels, rgba->w, rgba->h, rgba->pitch);
    if (picture.slices && rgba->w > 2 && rgba->h > 2) {
        const SDL_Rect inner{1, 1, rgba->w - 2, rgba->h - 2};
        if (SDL_Surface* cut =
                SDL_CreateRGBSurfaceWithFormat(0, inner.w, inner.h, 32, SDL_PIXELFORMAT_RGBA32)) {
            // Blending would mix the pixels with the empty target; they must arrive unchanged,
            // alpha included.
            SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(rgba, &inner, cut, nullptr);
            picture.texture = GlTexture::fromSurface(*cut);
            SDL_FreeSurface(cut);
        }
    } else {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "picture: a nine-patch without guides");
        picture.texture = GlTexture::fromSurface(*rgba);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace

const Picture* PictureCache::get(const std::string& name) {
    if (const Picture* kept = pictures.find(name)) return kept;
    if (unreadable.contains(name)) return nullptr;
    Picture loaded;
    const std::filesystem::path file = folder / (name + ".png");
    if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        if (isNinePatch(name))
            loaded = loadNinePatch(*surface);
        else
            loaded.texture = GlTexture::fromSurface(*surface);
        SDL_FreeSurface(surface);
    } else {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "picture %s: %s", file.c_str(), IMG_GetError());
    }
    // Catches a file that did not load as well as a nine-patch whose conversion or cut failed. The
    // name is remembered, so later requests neither read nor log again.
    if (!loaded.texture.valid()) {
        unreadable.insert(name);
        return nullptr;
    }
    return &pictures.insert(name, std::move(loaded));
}

}  // namespace mg
