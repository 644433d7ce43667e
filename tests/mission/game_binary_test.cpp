#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/settings/settings_loader.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_state.hpp"

namespace mg {

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode;
    std::string output;  // standard output and error together
};

// A fresh data directory, removed with the run.
class DataDirectory {
public:
    DataDirectory()
        : path(fs::temp_directory_path() /
               ("mg-mission-" + std::to_string(::getpid()) + "-" + std::to_string(++made))) {
        fs::create_directories(path);
    }
    ~DataDirectory() { fs::remove_all(path); }

    // Whatever the boot would have stored, as far as a test needs it.
    void storeInt(const std::string& key, int value) const {
        SqlitePreferenceStore(path / "prefs.sqlite3").setInt(key, value);
    }
    // A player who has completed a level but owns nothing: the start writes no first-run
    // values and copies nothing, so the mission begins unarmed.
    void storeVeteranWithNothing() const {
        const fs::path defaults = fs::path(MG_SOURCE_DIR) / "assets" / "settings.toml";
        Helper::hash = loadSettings(defaults, nullptr).hash;
        SaveState record;
        record.loadFirstTime = 1;
        SqlitePreferenceStore(path / "prefs.sqlite3")
            .setText("save", Helper::Encrypt(Helper::Serialize(record)));
    }

    fs::path path;

private:
    static inline int made = 0;
};

GameRun runGame(const DataDirectory& data, const std::string& arguments) {
    const std::string command = std::string(MG_GAME_BINARY) + " --data-dir " + data.path.string() +
                                " " + arguments + " 2>&1";
    GameRun run{0, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// Headless with the bot, the game ends with the mission: won (exit 0) when every enemy is
// dead, lost (exit 3) when the player is, each with one summary line.
TEST(GameBinary, AutoplayEndsWithTheMission) {
    struct Case {
        int level;
        bool ownsRifle;
        int exitCode;
        const char* summary;
    };
    const Case cases[] = {
        {7, true, 0, "layout=7 result=won time="},
        {2, false, 3, "layout=2 result=lost reason=dead time="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        DataDirectory data;
        if (!c.ownsRifle) data.storeVeteranWithNothing();
        const GameRun run =
            runGame(data, "--level " + std::to_string(c.level) + " --autoplay --headless");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_EQ(run.output.rfind(c.summary, 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.exitCode == 0 ? " kills=5/5 " : " health=0.0 kills=0/5 "),
                  std::string::npos)
            << run.output;
    }
}

// A played run ends its process without unwinding the window, but only once its store is
// closed: what it wrote is in the database itself, and no write-ahead log is left behind.
TEST(GameBinary, PlayedRunClosesItsStoreBeforeItEnds) {
    DataDirectory data;
    const GameRun run = runGame(data, "--level 9 --headless --frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(data.path / "prefs.sqlite3-wal"));
    EXPECT_EQ(SqlitePreferenceStore(data.path / "prefs.sqlite3").getInt("currentLevel"), 9);
}

// The harness refuses what the scene cannot do rather than pass silently.
TEST(GameBinary, HarnessCommandsNameWhatIsMissing) {
    struct Case {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"kill-enemy 6", "only 5 live enemies"},
        {"hit levels[6]/Squad1 10", "has no enemy hit zone"},
        {"autoplay maybe", "expected on or off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        DataDirectory data;
        const fs::path script = data.path / "script.txt";
        std::ofstream(script) << "pref set currentLevel int 7\nscene Game\n" << c.command << "\n";
        const GameRun run = runGame(data, "--script " + script.string());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace mg
