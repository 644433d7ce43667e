#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/power_cut_vfs.hpp"
#include "platform/prefs/raw_database.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/prefs/temp_dir.hpp"

namespace mg {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int Cuts = 1000;

// A store the cut left, opened as the next start would open it: SQLite's own verdict on
// the file, "ok" when healthy. A cut before the file was made leaves a fresh install.
std::string verdictAfterCut(const fs::path& folder) {
    if (!fs::exists(folder / "prefs.sqlite3")) return "ok";
    RawDatabase db(folder / "prefs.sqlite3");
    return db.query("PRAGMA integrity_check").value_or("cannot read");
}

// A save of the record and a count changed together, the way a trade and a slider write.
void writeOne(SqlitePreferenceStore& store, int i) {
    store.beginGroup();
    store.setText("save", std::string(700 + i % 300, static_cast<char>('a' + i % 26)));
    store.setInt("gold", i);
    store.endGroup();
    store.setInt("key-" + std::to_string(i % 150), i);
}

// Cuts the power at Cuts moments spread over what the writer recorded, each with its own
// draw of which unsynced blocks landed: every store left behind is healthy.
void expectEveryCutHealthy(const PowerCutRecorder& recorder, const fs::path& scratch) {
    const std::size_t events = recorder.events();
    ASSERT_GT(events, static_cast<std::size_t>(Cuts));
    std::mt19937 draw(20270103);
    int damaged = 0;
    std::string firstDamage;
    for (int cut = 0; cut < Cuts; ++cut) {
        const std::size_t at = 1 + events * static_cast<std::size_t>(cut) / Cuts +
                               std::uniform_int_distribution<std::size_t>(0, events / Cuts)(draw);
        recorder.replayCut(at, draw, scratch);
        const std::string verdict = verdictAfterCut(scratch);
        if (verdict != "ok" && ++damaged == 1)
            firstDamage = "cut at " + std::to_string(at) + ": " + verdict;
    }
    EXPECT_EQ(damaged, 0) << "of " << Cuts << " cuts; the first " << firstDamage;
}

// A burst of writes as fast as they go: the writer copies the log back itself whenever it
// reaches its limit, and the log starts afresh again and again.
TEST(SqlitePowerCut, BurstOfWritesNeverLeavesADamagedStore) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    fs::create_directories(folder);
    PowerCutRecorder recorder(folder);
    {
        SqlitePreferenceStore store(folder / "prefs.sqlite3",
                                    {.period = 20ms, .logLimitPages = 64});
        for (int i = 0; i < 2000; ++i) writeOne(store, i);
    }
    expectEveryCutHealthy(recorder, dir.path() / "cut");
}

// Paced play: writes a few milliseconds apart, the background thread's synced checkpoints
// between them.
TEST(SqlitePowerCut, PacedWritesNeverLeaveADamagedStore) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    fs::create_directories(folder);
    PowerCutRecorder recorder(folder);
    {
        SqlitePreferenceStore store(folder / "prefs.sqlite3",
                                    {.period = 10ms, .logLimitPages = 64});
        for (int i = 0; i < 600; ++i) {
            writeOne(store, i);
            std::this_thread::sleep_for(1ms);
        }
    }
    expectEveryCutHealthy(recorder, dir.path() / "cut");
}

}  // namespace
}  // namespace mg
