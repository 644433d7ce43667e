/*
 * Checks recovery from a damaged preference file by running the real game binary against it. The
 * test writes a good store through the preference class, reshapes its table with plain SQL, then
 * starts the game twice on the same folder. The first run must repair the store and show the
 * notice, the second must find the repaired data and stay quiet. Each stage works on the files the
 * one before it left, so their order matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "command_output.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// Runs the game's QA script on dir; the exit code, with what it printed on failure.
int runScript(const fs::path& dir, const std::string& script, std::string& output) {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game reads it. The folder must already exist, as a stream creates no folders.
    std::ofstream(dir / "check.txt") << script;
    const std::string command = std::string(MG_GAME_BINARY) + " --data-dir " + dir.string() +
                                " --script " + (dir / "check.txt").string() + " 2>&1";
    const CommandRun run = runCommand(command);
    // Appended, not assigned: a caller that runs twice clears the string in between.
    output += run.output;
    return run.exitCode;
}

// A store another program reshaped (its type column dropped) stopped every start; now it
// is kept aside, its balances come back, and the player is told once what was saved.
TEST(DamagedStore, ReshapedStoreIsSalvagedAndThePlayerToldOnce) {
    const fs::path dir = fs::temp_directory_path() / ("mg-damaged-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        // These three entries are the 3 the notice counts below. The inner block destroys the
        // store before SQLite opens the same file directly.
        SqlitePreferenceStore store(dir / "prefs.sqlite3");
        store.setInt("Login", 1);
        store.setInt("gold", 100'000'000);
        store.setInt("weaponUnlocked-4", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    // Copies only key and value, then takes over the old table's name. The file is still a
    // readable SQLite database with a preference table, but with the wrong columns.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE p2(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                           "INSERT INTO p2 SELECT key, value FROM preference;"
                           "DROP TABLE preference; ALTER TABLE p2 RENAME TO preference",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    std::string output;
    EXPECT_EQ(runScript(dir,
                        "frames 1\n"
                        "expect active saveFailureNotice true\n"
                        "expect text saveFailureNotice/TitleRibbon/Title == \"存档已修复\"\n"
                        "expect text saveFailureNotice/Message == "
                        "\"存档文件已损坏，已找回全部 <color=orange>3</color> "
                        "项数据。\\n损坏的文件已另存在存档文件夹中。\"\n"
                        "expect pref gold == 100000000\n"
                        "expect pref weaponUnlocked-4 == 1\n"
                        "tap CloseNoticeButton\n"
                        "wait 5.1\n"
                        "expect scene MainMenu\n"
                        "expect active saveFailureNotice false\n",
                        output),
              0)
        << output;
    // Each comparison adds 0 or 1, so the sum is the number of damaged copies set aside.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        kept += entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-");
    EXPECT_EQ(kept, 1);

    output.clear();
    EXPECT_EQ(runScript(dir,
                        "wait 5.1\n"
                        "expect active saveFailureNotice false\n"
                        "expect pref gold == 100000000\n",
                        output),
              0)
        << output;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mg
