#pragma once
#include <GLES3/gl3.h>

#include <filesystem>

namespace mg {

// The world's textures as one GL texture array with mipmaps, a layer per name of
// world_textures, read from <assets>/textures. A picture that is missing or of the wrong
// size is reported once and its layer left mid grey, so that its surfaces show their plain
// colour. Needs a current GL context for its whole life.
class WorldTextureArray {
public:
    explicit WorldTextureArray(const std::filesystem::path& assetsDir);
    ~WorldTextureArray();
    WorldTextureArray(const WorldTextureArray&) = delete;
    WorldTextureArray& operator=(const WorldTextureArray&) = delete;

    void bind(GLenum unit) const;

private:
    GLuint texture = 0;
};

}  // namespace mg
