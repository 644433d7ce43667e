#pragma once
#include <filesystem>
#include <string>

namespace mg {

// The player's choices about the device the game runs on, kept apart from the game's
// progress in a small file of their own ($XDG_CONFIG_HOME/marrowgate/desktop.toml): whether
// the window fills the screen, the frame cap (30 saves a phone's battery), the graphics
// quality, and the phone's own controls: aiming by turning the phone (its gyroscope) and
// vibration on hits, kills and blasts.
class DesktopSettings {
public:
    static constexpr int DisplayRate = 0;  // the frame cap that follows the display
    static constexpr int FrameCaps[] = {30, 60, DisplayRate};

    // When turning the phone turns the view: never, only while aiming down the sights, or
    // whenever the player is in play.
    enum class GyroAim { Off, WhileAiming, Always };
    static constexpr float LeastGyroSensitivity = 0.2f;
    static constexpr float GreatestGyroSensitivity = 3.0f;

    bool fullscreen = false;
    int frameCap = 60;
    // A quality preset's name ("auto", "low", "medium", "high"); empty: the settings file's.
    std::string quality;
    GyroAim gyroAim = GyroAim::Off;
    // Degrees the view turns for each degree the phone turns.
    float gyroSensitivity = 1.0f;
    bool vibration = true;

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
