#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each start-up error ends the run with exit 2 and one line that says what to fix, before
// the game plays unseen or without its pictures.
TEST(StartUp, StartUpErrorsSayWhatToFix) {
    const fs::path work = fs::temp_directory_path() / ("mg-start-up-" + std::to_string(::getpid()));
    const fs::path partial = work / "partial-assets";
    fs::create_directories(partial);
    std::ofstream(partial / "settings.toml") << "\n";
    struct Case {
        std::string environment;
        std::string expected;
    };
    const Case cases[] = {
        // Without a display SDL would open its offscreen window.
        {"-u DISPLAY -u WAYLAND_DISPLAY",
         "marrowgate: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"-u WAYLAND_DISPLAY DISPLAY=:97", "marrowgate: cannot reach the display (DISPLAY=:97)"},
        {"MARROWGATE_ASSETS=" + partial.string(),
         "the assets folder " + partial.string() + " (from MARROWGATE_ASSETS) has no pictures/"},
        {"MARROWGATE_ASSETS=" + (work / "none").string(),
         "has no settings.toml; set MARROWGATE_ASSETS to a folder that holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string command = "env -u SDL_VIDEODRIVER " + c.environment +
                                    " SDL_AUDIODRIVER=dummy timeout 60 " +
                                    std::string(MG_GAME_BINARY) + " --data-dir " +
                                    (work / "data").string() + " --frames 1 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
        const int status = ::pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << output;
        EXPECT_EQ(WEXITSTATUS(status), 2) << output;
        EXPECT_NE(output.find(c.expected), std::string::npos) << output;
    }
    fs::remove_all(work);
}

}  // namespace
