#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "frontend/text/font_face.hpp"

namespace mg {

// Finds the faces that draw the game's text through the system's font configuration, for
// a language (":lang=zh-cn"-style tag) so that a collection opens at the face for that
// script rather than at its first one.
class FontLocator {
public:
    // The system's best regular or bold face for the language; nullopt when there is no
    // font at all, or when the best one does not draw Chinese (a system with Latin fonts
    // alone, where every text would show as empty boxes).
    static std::optional<FontFace> find(std::string_view language, bool bold);
    // The face of a given file that the font configuration prefers for the language (index
    // 0 when the file is unknown to it). Bold is always emboldened from that face.
    static FontFace inFile(const std::filesystem::path& file, std::string_view language);
    // Whether a font path from the settings names a file that can be read to its end: a FIFO
    // or a device in its place would hold the start up for ever.
    static bool isFontFile(const std::filesystem::path& file) {
        std::error_code failed;
        return std::filesystem::is_regular_file(file, failed);
    }
};

}  // namespace mg
