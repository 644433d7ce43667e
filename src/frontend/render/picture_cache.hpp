#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

#include "frontend/frame_cache.hpp"
#include "frontend/render/gl_texture.hpp"
#include "frontend/render/nine_patch.hpp"

namespace mg {

// A loaded picture: its texture and, for a stretchable one, the span that stretches.
struct Picture {
    GlTexture texture;
    std::optional<NinePatch> slices;
};

// The pictures widgets name, loaded from <assets>/pictures/<name>.png on first use and
// kept while frames draw them. A picture no frame has drawn for IdleFrames goes (the main
// menu's backdrop alone holds 11 MB in the driver, and a mission never shows it); drawn
// again, it is read again. A name ending in ".9" is a nine-patch: its guide frame is read
// and cut away. A picture that cannot be loaded is reported once and drawn as its plain
// colour from then on.
class PictureCache {
public:
    // Ten seconds at 60 frames a second: a dialog closed and opened again keeps its pictures.
    static constexpr std::uint64_t IdleFrames = 600;

    explicit PictureCache(const std::filesystem::path& assetsDir)
        : folder(assetsDir / "pictures") {}

    // Null when the picture is missing or broken. Valid until the next endFrame.
    const Picture* get(const std::string& name);
    // Lets go of the pictures that have gone unused for IdleFrames.
    void endFrame() { pictures.endFrame(); }

    std::size_t loadedPictures() const { return pictures.size(); }

private:
    std::filesystem::path folder;
    FrameCache<std::string, Picture> pictures{std::numeric_limits<std::size_t>::max(), IdleFrames};
    std::unordered_set<std::string> unreadable;
};

}  // namespace mg
