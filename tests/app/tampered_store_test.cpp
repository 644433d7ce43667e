#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/sqlite_preference_store.hpp"
#include "player_data/player_name.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// Text no QA script line can hold (a line is at most 64 KiB and has no control characters):
// written into the store file first, then the game boots on it and plays every screen.
struct Tampered {
    const char* what;
    const char* key;
    std::string value;
    std::string checks;  // script lines after the boot
};

std::string megabyteOfBase64() {
    return std::string(std::size_t{1024} * 1024, 'Q');
}

// Ten thousand characters of markup, control characters and Chinese.
std::string unprintableName() {
    std::string unit = "<color=red><size=300>指挥官</size></color>&lt;b&gt;\t\r\x1b[31m\x7f";
    for (char c = 1; c < 32; ++c) unit += c;
    std::string name;
    while (name.size() < 10'000) name += unit;
    return name.substr(0, 10'000);
}

// A name is shown as typed, markup included, on one line and cut where the field would cut it.
std::string shownNameCheck() {
    return "expect text playerName == \"" + shownName(unprintableName()) + "\"\n";
}

const Tampered cases[] = {
    {"a 1 MB save", "save", megabyteOfBase64(), "expect pref save.unreadable present\n"},
    {"a name of markup and control characters", "Name", unprintableName(), shownNameCheck()},
};

const char* Tour =
    "wait 5.1\n"
    "expect scene MainMenu\n"
    "%s"
    "tap PlayButton\n"
    "expect active levelSelectionPanel true\n"
    "tap CloseLevelSelectionButton\n"
    "tap LoadoutButton\n"
    "expect active storePanel true\n"
    "tap CloseStoreButton\n"
    "scene Game\n"
    "ai off\n"
    "kill-enemy 2\n"
    "wait 4.1\n"
    "tap rewardPanel/CollectButton\n"
    "wait 0.55\n"
    "physics 70\n"
    "expect active nextButton true\n";

TEST(TamperedStore, OversizedTextsPlayThroughEveryScreen) {
    for (const Tampered& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir =
            fs::temp_directory_path() / ("mg-tampered-" + std::to_string(::getpid()) + "-" + c.key);
        fs::remove_all(dir);
        {
            SqlitePreferenceStore store(dir / "prefs.sqlite3");
            store.setInt("Login", 1);
            store.setText(c.key, c.value);
        }
        char script[4096];
        std::snprintf(script, sizeof script, Tour, c.checks.c_str());
        std::ofstream(dir / "tour.txt") << script;
        const std::string command = std::string(MG_GAME_BINARY) + " --data-dir " + dir.string() +
                                    " --script " + (dir / "tour.txt").string() + " 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = ::pclose(pipe);
        fs::remove_all(dir);
        ASSERT_TRUE(WIFEXITED(status)) << output;
        EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    }
}

}  // namespace
}  // namespace mg
