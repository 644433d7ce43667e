#pragma once
#include <filesystem>
#include <string>

namespace mg {

// How the window and its drawing are set up.
struct FrontendOptions {
    int width = 1280, height = 720;
    std::string fontPath;                   // empty: the system's Simplified Chinese font
    std::filesystem::path assetsDir;        // pictures are read from its "pictures" folder
    std::filesystem::path programCacheDir;  // linked GL programs kept here; empty: none kept
    bool showFps = false;
    int maxFps = 60;               // 0: no cap
    std::string quality = "auto";  // a quality preset's name (frontend/render_quality.hpp)
    bool fullscreen = false;
    std::string notch;  // a simulated notch: "left", "right" or "" (none: the display's own)
};

}  // namespace mg
