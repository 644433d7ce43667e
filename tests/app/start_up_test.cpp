#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status;
    std::string output;  // standard output and error together
};

GameRun runGame(const std::string& environment, const fs::path& data,
                const std::string& arguments) {
    const std::string command = "env -u SDL_VIDEODRIVER " + environment +
                                " SDL_AUDIODRIVER=dummy timeout 60 " + std::string(MG_GAME_BINARY) +
                                " --data-dir " + data.string() + " " + arguments + " 2>&1";
    GameRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    run.status = ::pclose(pipe);
    return run;
}

// Each start-up error ends the run with exit 2 and one line that says what to fix, before
// the game plays unseen or without its pictures.
TEST(StartUp, StartUpErrorsSayWhatToFix) {
    const fs::path work = fs::temp_directory_path() / ("mg-start-up-" + std::to_string(::getpid()));
    const fs::path partial = work / "partial-assets";
    fs::create_directories(partial);
    std::ofstream(partial / "settings.toml") << "\n";
    // A system with Latin fonts alone.
    const fs::path latinFonts = work / "latin-fonts.conf";
    std::ofstream(latinFonts) << "<?xml version=\"1.0\"?><fontconfig>"
                                 "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>"
                              << (work / "font-cache").string() << "</cachedir></fontconfig>\n";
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
        // This case opens a window; the GL driver's modules are unloaded before the leak
        // checker of the sanitizer build reads them, so it cannot tell their allocations
        // from the game's: leak checking is off for this run alone.
        {"SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 FONTCONFIG_FILE=" +
             latinFonts.string(),
         "marrowgate: no installed font draws Chinese, and every text would show as empty "
         "boxes: install fonts-noto-cjk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const GameRun run = runGame(c.environment, work / "data", "--frames 1");
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
    fs::remove_all(work);
}

// What the game reports while it carries on (here a store file that is no database, which
// it moves aside) starts with the game's name, as its start-up errors do, so that a line in
// a desktop's log says where it came from.
TEST(StartUp, EveryMessageCarriesTheGamesName) {
    const fs::path data = fs::temp_directory_path() / ("mg-messages-" + std::to_string(::getpid()));
    fs::create_directories(data);
    std::ofstream(data / "prefs.sqlite3") << "not a database, written over by something else";
    const GameRun run = runGame("", data, "--headless --frames 1");
    fs::remove_all(data);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("marrowgate: preference store "), std::string::npos) << run.output;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("marrowgate: ", 0), 0u) << line;
}

}  // namespace
