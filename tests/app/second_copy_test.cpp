#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/data_folder_lock.hpp"
#include "command_output.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

using GameRun = CommandRun;

GameRun runGame(const fs::path& dir) {
    std::ofstream(dir.parent_path() / "buy.txt")
        << "pref set gold int 8800\nexpect pref gold == 8800\n";
    const std::string command = std::string(MG_GAME_BINARY) + " --data-dir " + dir.string() +
                                " --script " + (dir.parent_path() / "buy.txt").string() + " 2>&1";
    return runCommand(command);
}

// While one copy of the game holds a data folder, a second one started on it says the game
// is already running and exits with 2 before it opens the store, so that neither can write
// balances over the other's; once the first has gone, the folder is free again.
TEST(SecondCopy, IsRefusedWhileTheFirstRunsAndWelcomeAfter) {
    const fs::path work =
        fs::temp_directory_path() / ("mg-second-copy-" + std::to_string(::getpid()));
    const fs::path data = work / "data";
    fs::remove_all(work);
    fs::create_directories(data);
    std::optional<DataFolderLock> first(std::in_place, data);
    EXPECT_THROW(DataFolderLock second(data), std::runtime_error);

    const GameRun refused = runGame(data);
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("marrowgate: the game is already running on the data directory " +
                                  data.string()),
              std::string::npos)
        << refused.output;
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3"));

    first.reset();
    const GameRun welcome = runGame(data);
    EXPECT_EQ(welcome.exitCode, 0) << welcome.output;
    fs::remove_all(work);
}

}  // namespace
}  // namespace mg
