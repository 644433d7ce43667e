// The Android project reads the game's names and folders from its own files: the manifest,
// the Gradle build, the resources and the activity's Java. Each must say what the game's
// settings and code say, or the phone's build differs from the desktop's with nothing to
// tell.
#include <SDL_hints.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets_directory.hpp"
#include "app/data_directory.hpp"
#include "app/launch_options.hpp"
#include "platform/settings/settings_loader.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// The paths point into the source tree, whose root the build passes in as MG_SOURCE_DIR. Each
// constant is built from the ones above it, and they are initialised from top to bottom, so their
// order matters.
const fs::path Source = MG_SOURCE_DIR;
const fs::path Android = Source / "android";
const fs::path Main = Android / "app/src/main";
const fs::path Activity = Main / "java/com/marrowgate/game/MarrowgateActivity.java";

// A file that cannot be opened fails the test but still yields an empty string, so the caller goes
// on and its own comparisons fail too.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every first capture of the pattern in the text, in order.
std::vector<std::string> captures(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // The pattern needs a capture group, since group 1 is what is collected. The regex is a named
    // variable because the iterator keeps a pointer to it.
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1]);
    return found;
}

// For values that must be stated exactly once. No match or several record a failure, and the test
// then goes on with an empty string or the first match.
std::string only(const std::string& text, const std::string& pattern) {
    const auto found = captures(text, pattern);
    EXPECT_EQ(found.size(), 1u) << pattern;
    return found.empty() ? "" : found.front();
}

// The shipped settings alone, with no second file laid over them; the loader's report is not
// looked at here.
Settings shippedSettings() {
    std::ostringstream report;
    return loadSettings(Source / "assets/settings.toml", nullptr, report);
}

// Gives each test a freshly parsed manifest and the settings to hold it against. If the manifest
// does not load, the assertion in SetUp keeps the test body from running.
class AndroidProject : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(manifest.load_file((Main / "AndroidManifest.xml").c_str()));
    }
    // A missing element is no crash: pugixml returns an empty node, whose attributes read as empty
    // strings, so the gap shows up as a failed comparison.
    pugi::xml_node root() const { return manifest.child("manifest"); }
    pugi::xml_node activity() const { return root().child("application").child("activity"); }

    pugi::xml_document manifest;
    const Settings settings = shippedSettings();
};

// The settings are the reference. The id is compared with the manifest, the Gradle build and the
// Java package, then used to derive the activity's full name and its source folder.
TEST_F(AndroidProject, TheApplicationIsNamedAsTheSettingsNameIt) {
    const std::string& id = settings.applicationId;
    EXPECT_EQ(std::string(root().attribute("package").value()), id);
    EXPECT_EQ(only(readText(Android / "app/build.gradle"), R"(applicationId\s+'([^']+)')"), id);
    const std::string java = readText(Activity);
    EXPECT_EQ(only(java, R"(^package\s+([\w.]+);)"), id);
    EXPECT_EQ(std::string(activity().attribute("android:name").value()),
              id + ".MarrowgateActivity");
    // The Java file sits where its package puts it.
    std::string folder = id;
    // An id of a.b.c becomes the folder a/b/c.
    std::replace(folder.begin(), folder.end(), '.', '/');
    EXPECT_EQ(Activity.parent_path(), Main / "java" / folder);

    pugi::xml_document strings;
    ASSERT_TRUE(strings.load_file((Main / "res/values/strings.xml").c_str()));
    EXPECT_EQ(std::string(strings.select_node("//string[@name='app_name']").node().text().get()),
              settings.applicationName);
}

TEST_F(AndroidProject, LandscapeOnlyTheBackKeyToTheGameAndNoPermissionBeyondNetworkAndVibrator) {
    const std::string orientation = activity().attribute("android:screenOrientation").value();
    EXPECT_TRUE(orientation == "sensorLandscape" || orientation == "landscape") << orientation;

    std::map<std::string, std::string> hints;
    for (const auto& data : root().child("application").children("meta-data"))
        hints[data.attribute("android:name").value()] = data.attribute("android:value").value();
    // SDL's activity copies manifest entries that start with SDL_ENV. into the environment, where
    // SDL looks up its hints. With this one at 1 the Back key reaches the game as a key event
    // instead of closing the activity. An absent entry reads as an empty string and fails.
    EXPECT_EQ(hints[std::string("SDL_ENV.") + SDL_HINT_ANDROID_TRAP_BACK_BUTTON], "1");

    std::set<std::string> permissions;
    for (const auto& permission : root().children("uses-permission"))
        permissions.insert(permission.attribute("android:name").value());
    // The sets must be equal, so an extra permission fails as surely as a missing one.
    EXPECT_EQ(permissions, (std::set<std::string>{"android.permission.ACCESS_NETWORK_STATE",
                                                  "android.permission.VIBRATE"}));

    // The theme is ours in every version's resources, and from Android 9 on it lets the
    // window into the cutout, whose insets the game then keeps its buttons out of.
    const std::string theme = root().child("application").attribute("android:theme").value();
    ASSERT_EQ(theme, "@style/Theme.Marrowgate");
    // Android takes the values-v28 style from API 28 (Android 9) on and the plain one before that,
    // so the theme must be defined in both.
    for (const char* values : {"res/values/styles.xml", "res/values-v28/styles.xml"}) {
        pugi::xml_document styles;
        ASSERT_TRUE(styles.load_file((Main / values).c_str())) << values;
        EXPECT_TRUE(styles.select_node("//style[@name='Theme.Marrowgate']")) << values;
    }
    pugi::xml_document cutout;
    ASSERT_TRUE(cutout.load_file((Main / "res/values-v28/styles.xml").c_str()));
    EXPECT_EQ(std::string(cutout
                              .select_node("//style[@name='Theme.Marrowgate']/"
                                           "item[@name='android:windowLayoutInDisplayCutoutMode']")
                              .node()
                              .text()
                              .get()),
              "shortEdges");

    // Drawn with OpenGL ES 3.0.
    EXPECT_EQ(std::string(root().child("uses-feature").attribute("android:glEsVersion").value()),
              "0x00030000");
}

TEST_F(AndroidProject, TheActivityLoadsTheLibraryTheBuildMakesLast) {
    const std::string java = readText(Activity);
    // Two passes: the inner pattern takes what stands between the braces of the returned array,
    // the outer one each quoted word in it, so {"SDL2", "game"} gives SDL2 and game. The outer
    // pattern itself contains a quote after a bracket, hence the longer raw string delimiter.
    const auto libraries =
        captures(only(java, R"(getLibraries\(\)\s*\{\s*return new String\[\]\s*\{([^}]*)\})"),
                 R"re("(\w+)")re");
    // The first and last entries are read below, which an empty list does not have.
    ASSERT_FALSE(libraries.empty());
    // The companion libraries are linked against SDL2, so it is loaded before them.
    EXPECT_EQ(libraries.front(), "SDL2");
    // SDL calls SDL_main in the last library it loads.
    EXPECT_EQ(only(readText(Source / "src/CMakeLists.txt"), R"(add_library\((\w+) SHARED)"),
              libraries.back());
    for (const char* companion : {"SDL2_image", "SDL2_mixer", "SDL2_ttf"})
        EXPECT_NE(std::find(libraries.begin(), libraries.end(), companion), libraries.end())
            << companion;
}

// The folders the activity names in the environment are the ones the game reads, and the
// settings file it passes on the command line is shipped and read over the defaults.
TEST_F(AndroidProject, TheFoldersAndSettingsTheActivityHandsOnAreTheOnesTheGameReads) {
    const std::string java = readText(Activity);
    const auto variables = captures(java, R"re(Os\.setenv\("(\w+)")re");
    // Compared as sets, so neither the order of the calls nor a repeated one matters, but a
    // variable added to the activity has to be added here as well.
    EXPECT_EQ(std::set<std::string>(variables.begin(), variables.end()),
              (std::set<std::string>{"MARROWGATE_ASSETS", "XDG_DATA_HOME", "XDG_CACHE_HOME"}));

    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path files = fs::temp_directory_path() / ("mg-android-" + std::to_string(getpid()));
    fs::create_directories(files);
    fs::copy(Source / "assets", files / "assets", fs::copy_options::recursive);
    // The last argument makes setenv replace a value already present in the environment the tests
    // were started from.
    setenv("MARROWGATE_ASSETS", (files / "assets").c_str(), 1);
    setenv("XDG_DATA_HOME", files.c_str(), 1);
    setenv("XDG_CACHE_HOME", (files / "cache").c_str(), 1);
    EXPECT_EQ(findAssetsDirectory(), files / "assets");
    // The game adds its own folder name to each base directory: a data home of /tmp/x gives
    // /tmp/x/marrowgate.
    EXPECT_EQ(dataDirectoryPath({}), files / "marrowgate");
    EXPECT_EQ(cacheDirectoryPath(), files / "cache/marrowgate");
    // Cleared before the folder is deleted, so later tests in this process are not sent to a path
    // that is gone.
    unsetenv("MARROWGATE_ASSETS");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    fs::remove_all(files);

    // The activity gives only a file name; the file itself lies in the Android project's own
    // assets folder, not among the game's assets.
    const std::string phoneSettings = only(java, R"re(PHONE_SETTINGS = "([^"]+)")re");
    const fs::path phoneFile = Main / "assets" / phoneSettings;
    ASSERT_TRUE(fs::exists(phoneFile));
    std::ostringstream report;
    const Settings phone = loadSettings(Source / "assets/settings.toml", &phoneFile, report);
    EXPECT_EQ(report.str(), "") << "every key of the phone's settings is one the game has";
    EXPECT_EQ(phone.fontPath, "/system/fonts/NotoSansCJK-Regular.ttc");

    // Takes the option's name from the Java source, so renaming it on one side only makes the
    // parse below fail.
    const std::string option = only(java, R"re(return new String\[\] \{"(--[\w-]+)")re");
    std::string program = "marrowgate", value = phoneFile.string();
    // The argument array points into the three strings, which must stay alive and unchanged until
    // parsing is done.
    std::vector<char*> argv{program.data(), const_cast<char*>(option.c_str()), value.data()};
    LaunchOptions options;
    EXPECT_EQ(parseLaunchOptions(static_cast<int>(argv.size()), argv.data(), options),
              std::nullopt);
    EXPECT_EQ(options.settingsFile, phoneFile);
}

// README's "Building for Android" names every file of the project; each is there.
TEST(AndroidProjectReadme, EveryFileItNamesIsThere) {
    const std::string readme = readText(Source / "README.md");
    const auto from = readme.find("## Building for Android");
    ASSERT_NE(from, std::string::npos);
    // The section runs to the next second-level heading, and deeper headings stay inside it. From
    // 100 to a heading at 400 is 300 characters; with no later heading the length is larger than
    // what is left, and substr stops at the end of the text.
    const std::string section = readme.substr(from, readme.find("\n## ", from + 1) - from);
    const auto named = captures(section, R"(`(android/[\w./-]+)`)");
    // Without a minimum, a pattern that matched nothing would leave the loop empty and the test
    // passing.
    EXPECT_GE(named.size(), 8u);
    for (const std::string& path : named) {
        EXPECT_TRUE(fs::exists(Source / path)) << path;
    }
}

}  // namespace
}  // namespace mg
