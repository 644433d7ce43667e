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
    fs::path folder = fs::temp_directory_path() /
                      ("mg-desktop-settings-" + std::to_string(::getpid())) / "marrowgate";
    fs::path file = folder / "desktop.toml";
    ~DesktopSettingsFile() override { fs::remove_all(folder.parent_path()); }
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
    settings.frameCap = DesktopSettings::DisplayRate;
    settings.save();
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    const DesktopSettings again = DesktopSettings::load(file);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_EQ(again.frameCap, DesktopSettings::DisplayRate);
}

// A value that is not one of the choices, or a file that does not parse, leaves the default.
TEST_F(DesktopSettingsFile, WhatIsWrongReadsAsTheDefault) {
    struct Case {
        const char* text;
        bool fullscreen;
        int frameCap;
    };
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
