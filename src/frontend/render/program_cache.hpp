#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

// A linked program as the driver hands it out.
struct ProgramBinary {
    GLenum format = 0;
    std::vector<std::uint8_t> bytes;
};

// Linked GL programs kept between runs in the driver's own binary form, so that a start
// skips the shader compiler: on the software renderer the first compile of a run is about a
// tenth of the time to the first frame. One file a program, named by a hash of its key and
// holding the whole key, compared when read: a file written by another driver or for other
// sources is never handed out. Nothing here can fail a run; a file that cannot be read or
// written costs a compile.
class ProgramCache {
public:
    // Files go in directory, made when the first program is stored; an empty path keeps
    // nothing.
    explicit ProgramCache(std::filesystem::path directory);

    // The key of a program: the driver that links it and both of its sources.
    static std::string keyFor(std::string_view driver, std::string_view vertexSource,
                              std::string_view fragmentSource);

    bool keeps() const { return !folder.empty(); }
    // The binary stored under key, if a whole one is.
    std::optional<ProgramBinary> find(std::string_view key) const;
    // Written under a name of its own, then renamed over the old file, so that another run
    // reading it meanwhile finds the old file or the new one, never part of one.
    void store(std::string_view key, const ProgramBinary& binary) const;

    // Where key's program is kept.
    std::filesystem::path fileFor(std::string_view key) const;

private:
    std::filesystem::path folder;
};

}  // namespace mg
