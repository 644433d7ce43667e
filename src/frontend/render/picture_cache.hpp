#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "frontend/render/gl_texture.hpp"
#include "frontend/render/nine_patch.hpp"

namespace mg {

// A loaded picture: its texture and, for a stretchable one, the span that stretches.
struct Picture {
    GlTexture texture;
    std::optional<NinePatch> slices;
};

// The pictures widgets name, loaded from <assets>/pictures/<name>.png on first use and
// kept for the whole run (a phone's UI uses a few dozen). A name ending in ".9" is a
// nine-patch: its guide frame is read and cut away. A picture that cannot be loaded is
// reported once and drawn as its plain colour from then on.
class PictureCache {
public:
    explicit PictureCache(const std::filesystem::path& assetsDir)
        : folder(assetsDir / "pictures") {}

    // Null when the picture is missing or broken.
    const Picture* get(const std::string& name);

private:
    std::filesystem::path folder;
    std::unordered_map<std::string, Picture> pictures;
};

}  // namespace mg
