/*
 * Checks that desktop settings survive a save and a load through a TOML file, and that unusable
 * input falls back to defaults. The fixture supplies a path whose folder does not exist at first.
 * One test lets the settings create it by saving; the others write raw text there and load that.
 */
#include "platform/settings/desktop_settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mg {
namespace {

namespace fs = std::filesystem;

class DesktopSettingsFile : public ::testing::Test {
protected:
    // The process id keeps test processes that run at once apart. This member must stay declared
    // before file, which is initialised from it.
    fs::path folder = fs::temp_directory_path() /
                      ("mg-desktop-settings-" + std::to_string(::getpid())) / "marrowgate";
    fs::path file = folder / "desktop.toml";
    // Removes the parent too, since the process's own folder is one level above; a folder that was
    // never created is no error here.
    ~DesktopSettingsFile() override { fs::remove_all(folder.parent_path()); }
    // Replaces any earlier text, so one test can write several times. The temporary stream closes
    // at the end of its statement, so a load that follows reads the whole text.
    void write(const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(file) << text;
    }
};

TEST_F(DesktopSettingsFile, ChoicesAreKeptInAPrivateFolder) {
    DesktopSettings settings = DesktopSettings::load(file);  // no file yet: the defaults
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_EQ(settings.frameCap, 60);
    settings.fullscreen = true;
    EXPECT_EQ(settings.gyroAim, DesktopSettings::GyroAim::Off);
    EXPECT_TRUE(settings.vibration);
    EXPECT_EQ(settings.quality, "");
    settings.frameCap = DesktopSettings::DisplayRate;
    settings.gyroAim = DesktopSettings::GyroAim::WhileAiming;
    settings.gyroSensitivity = 2.0f;
    settings.vibration = false;
    settings.quality = "low";
    settings.save();
    // The mask drops the set-id and sticky bits; any access for group or others then fails the
    // comparison with 0700.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    const DesktopSettings again = DesktopSettings::load(file);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_EQ(again.frameCap, DesktopSettings::DisplayRate);
    EXPECT_EQ(again.gyroAim, DesktopSettings::GyroAim::WhileAiming);
    EXPECT_EQ(again.gyroSensitivity, 2.0f);
    EXPECT_FALSE(again.vibration);
    EXPECT_EQ(again.quality, "low");
}

// The phone's controls: a mode, sensitivity or quality out of its choices keeps its default.
TEST_F(DesktopSettingsFile, ControlsOutOfTheirChoicesReadAsTheDefault) {
    write(
        "[graphics]\nquality = \"ultra\"\n[controls]\ngyro = \"sometimes\"\n"
        "gyro_sensitivity = 40.0\nvibration = 1\n");
    const DesktopSettings wrong = DesktopSettings::load(file);
    EXPECT_EQ(wrong.quality, "");
    EXPECT_EQ(wrong.gyroAim, DesktopSettings::GyroAim::Off);
    EXPECT_EQ(wrong.gyroSensitivity, 1.0f);
    EXPECT_TRUE(wrong.vibration);
    // A TOML integer is accepted for the sensitivity as well: 3 reads as 3.0f.
    write("[controls]\ngyro = \"always\"\ngyro_sensitivity = 3\n");
    const DesktopSettings whole = DesktopSettings::load(file);
    EXPECT_EQ(whole.gyroAim, DesktopSettings::GyroAim::Always);
    EXPECT_EQ(whole.gyroSensitivity, 3.0f);
}

// A value that is not one of the choices, or a file that does not parse, leaves the default.
TEST_F(DesktopSettingsFile, WhatIsWrongReadsAsTheDefault) {
    struct Case {
        const char* text;
        bool fullscreen;
        int frameCap;
    };
    // Defaults apply value by value: a frame cap of 45 becomes 60 while fullscreen stays true. The
    // unclosed header loses the whole file, so its fullscreen line has no effect.
    const Case cases[] = {
        {"[window]\nfullscreen = true\nframe_cap = 45\n", true, 60},
        {"[window]\nfullscreen = \"yes\"\nframe_cap = 30\n", false, 30},
        {"[window\nfullscreen = true\n", false, 60},
        {"", false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        const DesktopSettings settings = DesktopSettings::load(file);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
        EXPECT_EQ(settings.frameCap, c.frameCap);
    }
    DesktopSettings nowhere = DesktopSettings::load({});
    nowhere.save();  // no file to keep them in: nothing happens
}

}  // namespace
}  // namespace mg
