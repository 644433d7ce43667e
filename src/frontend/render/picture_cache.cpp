#include "frontend/render/picture_cache.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace mg {

const GlTexture* PictureCache::get(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        GlTexture loaded;
        const std::filesystem::path file = folder / (name + ".png");
        if (SDL_Surface* surface = IMG_Load(file.c_str())) {
            loaded = GlTexture::fromSurface(*surface);
            SDL_FreeSurface(surface);
        } else {
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "picture %s: %s", file.c_str(), IMG_GetError());
        }
        it = pictures.emplace(name, std::move(loaded)).first;
    }
    return it->second.valid() ? &it->second : nullptr;
}

}  // namespace mg
