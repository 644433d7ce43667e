#include "platform/settings/desktop_settings.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <toml++/toml.h>

namespace mg {

namespace fs = std::filesystem;

DesktopSettings DesktopSettings::load(const fs::path& file) {
    DesktopSettings settings;
    settings.file = file;
    if (file.empty()) return settings;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return settings;
    toml::table table;
    try {
        table = toml::parse_file(file.string());
    } catch (const toml::parse_error&) {
        return settings;
    }
    if (const auto fullscreen = table["window"]["fullscreen"].value<bool>())
        settings.fullscreen = *fullscreen;
    if (const auto cap = table["window"]["frame_cap"].value<int>();
        cap && std::find(std::begin(FrameCaps), std::end(FrameCaps), *cap) != std::end(FrameCaps))
        settings.frameCap = *cap;
    return settings;
}

void DesktopSettings::save() const {
    if (file.empty()) return;
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (!fs::exists(folder, error) && fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    // Written beside and renamed over, so that a run killed mid-write leaves the old file.
    const fs::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        out << "# The window and the frame rate, as the player left them; frame_cap is 30, 60\n"
               "# or 0 (the display's rate).\n[window]\nfullscreen = "
            << (fullscreen ? "true" : "false") << "\nframe_cap = " << frameCap << "\n";
        if (!out) return;
    }
    fs::rename(written, file, error);
}

}  // namespace mg
