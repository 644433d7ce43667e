/*
 * Loads the player's settings from a TOML file and writes them back as text. Loading starts from
 * the default values and replaces a field only when its key holds an acceptable value, so a
 * missing, malformed or partly wrong file still gives usable settings. Saving goes to the path
 * remembered at load and rewrites the whole file, so a new setting has to be added to both
 * directions.
 */
#include "platform/settings/desktop_settings.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include <toml++/toml.h>

#include "platform/settings/config_file.hpp"

namespace mg {

namespace fs = std::filesystem;

namespace {

// Used in both directions, so a name written by a save is one that a load recognises. Matching is
// exact, including letter case.
constexpr std::pair<DesktopSettings::GyroAim, std::string_view> GyroAimNames[] = {
    {DesktopSettings::GyroAim::Off, "off"},
    {DesktopSettings::GyroAim::WhileAiming, "aiming"},
    {DesktopSettings::GyroAim::Always, "always"},
};

std::string_view nameOf(DesktopSettings::GyroAim aim) {
    for (const auto& [value, name] : GyroAimNames)
        if (value == aim) return name;
    return "off";
}

bool isQuality(std::string_view name) {
    return name == "auto" || name == "low" || name == "medium" || name == "high";
}

// A float as TOML reads it back the same: shortest digits, with a point.
std::string tomlFloat(float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string text(digits, end);
    // The shortest digits of a whole number have no point, and TOML would read them as an integer:
    // 2 becomes 2.0, while 0.35 and 1e+10 stay as they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

void readControls(const toml::table& table, DesktopSettings& settings) {
    if (const auto gyro = table["controls"]["gyro"].value<std::string>())
        for (const auto& [value, name] : GyroAimNames)
            if (name == *gyro) settings.gyroAim = value;
    // Out-of-range numbers are dropped rather than clamped, and a TOML nan fails the comparisons
    // too, so the default stays.
    if (const auto sensitivity = table["controls"]["gyro_sensitivity"].value<double>();
        sensitivity && *sensitivity >= DesktopSettings::LeastGyroSensitivity &&
        *sensitivity <= DesktopSettings::GreatestGyroSensitivity)
        settings.gyroSensitivity = static_cast<float>(*sensitivity);
    if (const auto vibration = table["controls"]["vibration"].value<bool>())
        settings.vibration = *vibration;
    if (const auto quality = table["graphics"]["quality"].value<std::string>();
        quality && isQuality(*quality))
        settings.quality = *quality;
}

}  // namespace

DesktopSettings DesktopSettings::load(const fs::path& file) {
    DesktopSettings settings;
    // Set before the early returns, so that a save after a missing or malformed file still knows
    // where to write.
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
    readControls(table, settings);
    return settings;
}

void DesktopSettings::save() const {
    if (file.empty()) return;
    std::ostringstream out;
    out << "# The window, the frame rate and the controls, as the player left them; frame_cap\n"
           "# is 30, 60 or 0 (the display's rate), gyro off, aiming or always.\n[window]\n"
           "fullscreen = "
        << (fullscreen ? "true" : "false") << "\nframe_cap = " << frameCap << "\n";
    // An empty quality leaves out the whole table, and the next load then keeps the field's
    // initial value.
    if (!quality.empty()) out << "\n[graphics]\nquality = \"" << quality << "\"\n";
    out << "\n[controls]\ngyro = \"" << nameOf(gyroAim)
        << "\"\ngyro_sensitivity = " << tomlFloat(gyroSensitivity)
        << "\nvibration = " << (vibration ? "true" : "false") << "\n";
    writeConfigFile(file, out.str());
}

}  // namespace mg
