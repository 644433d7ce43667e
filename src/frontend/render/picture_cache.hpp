#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "frontend/render/gl_texture.hpp"

namespace mg {

// The pictures widgets name, loaded from <assets>/pictures/<name>.png on first use and
// kept for the whole run (a phone's UI uses a few dozen). A picture that cannot be loaded is
// reported once and drawn as its plain colour from then on.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path assetsDir)
        : folder(std::move(assetsDir) / "pictures") {}

    // Null when the picture is missing or broken.
    const GlTexture* get(const std::string& name);

private:
    std::filesystem::path folder;
    std::unordered_map<std::string, GlTexture> pictures;
};

}  // namespace mg
