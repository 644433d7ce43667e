#pragma once
#include <filesystem>

namespace mg {

// The player's choices about the window and the frame rate, kept apart from the game's
// progress in a small file of their own ($XDG_CONFIG_HOME/marrowgate/desktop.toml): whether
// the window fills the screen, and the frame cap (30 saves a phone's battery).
class DesktopSettings {
public:
    static constexpr int DisplayRate = 0;  // the frame cap that follows the display
    static constexpr int FrameCaps[] = {30, 60, DisplayRate};

    bool fullscreen = false;
    int frameCap = 60;

    // The file's values, or the defaults for what is missing or wrong (a file that does not
    // parse counts as none). Saves go to the same file; with an empty path nothing is saved.
    static DesktopSettings load(const std::filesystem::path& file);
    // Writes the file, its folder made private to the user when missing. A failure keeps the
    // values for this run only.
    void save() const;

private:
    std::filesystem::path file;
};

}  // namespace mg
