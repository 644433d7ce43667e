#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "command_output.hpp"
#include "killed_game.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/settings/settings_loader.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_state.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// The keys every trade of the session moves: what a broken trade would show.
std::vector<std::string> tradeKeys() {
    std::vector<std::string> keys{
        "gold",       "secretPoints", "Grenade",         "Injection",       "Resources",
        "Experience", "nextLevel",    "levelUnlocked-6", "levelUnlocked-7", "selectedWeaponIndex",
        "WeaponName"};
    for (int i = 0; i < 10; ++i) {
        keys.push_back("weaponUnlocked-" + std::to_string(i));
        keys.push_back("weaponEquipped-" + std::to_string(i));
    }
    return keys;
}

using Snapshot = std::map<std::string, std::string>;

// One trade after another: the boot's one-time copy from a record that carries balances, a
// weapon bought, equipped, a gadget bought, two missions won (reward and unlock), the level
// 8 prize (grenades, a weapon equipped). After each, the script prints every trade key.
std::string sessionScript() {
    // Each trade's script lines.
    const std::vector<std::vector<const char*>> trades = {
        {"wait 5.1", "expect scene MainMenu"},
        {"tap LoadoutButton", "tap buyButtons[3]",
         "tap weaponsPanel/permissionPanel/GrantPermission"},
        {"tap equipButtons[3]"},
        {"tap GadgetsButton", "tap AdrenalineCard/Adrenaline_25Button", "tap BuyButton0",
         "tap storePanel/permissionPanel/GrantPermission"},
        {"scene Game", "ai off", "kill-enemy 5"},
        {"pref set currentLevel int 8", "scene Game", "ai off", "kill-enemy 4"},
        {"wait 4.1"},
    };
    std::string script;
    const auto printAll = [&script] {
        for (const std::string& key : tradeKeys()) script += "print pref " + key + "\n";
    };
    printAll();
    for (const auto& trade : trades) {
        for (const char* line : trade) {
            script += line;
            script += '\n';
        }
        printAll();
    }
    // Two more writes after the last trade: a fault of one or two failed writes clears
    // before the game closes.
    script += "pref set Login int 1\npref set Login int 1\n";
    return script;
}

// The store a returning player left: a record that asks for the one-time copy, balances of
// its own, level 7 to play.
void seedStore(const fs::path& dir) {
    SaveState record;
    record.loadFirstTime = 1;
    record.cash = 3000;
    record.medicKit = 5;
    record.grenade = 4;
    record.weaponUnlocked = (1 << 0) | (1 << 7);
    SqlitePreferenceStore store(dir / "prefs.sqlite3");
    store.setText("save", Helper::Encrypt(Helper::Serialize(record)));
    store.setInt("Login", 1);
    store.setInt("gold", 200);
    store.setInt("secretPoints", 400);
    store.setInt("Grenade", 1);
    store.setInt("Injection", 1);
    store.setInt("weaponUnlocked-0", 1);
    store.setInt("weaponEquipped-0", 1);
    store.setText("WeaponName", "枪1");
    store.setInt("currentLevel", 7);
    store.setInt("nextLevel", 7);
    for (int i = 0; i < 6; ++i) store.setInt("levelUnlocked-" + std::to_string(i), 1);
}

using GameRun = CommandRun;

GameRun runSession(const fs::path& dir, const std::string& environment) {
    // A sanitized game takes the shim ahead of its runtime.
    const std::string command = "env " + environment +
                                " ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\""
                                " LD_PRELOAD=" MG_WRITE_FAULT_SHIM " " +
                                MG_GAME_BINARY + " --data-dir " + dir.string() + " --script " +
                                (dir / "session.txt").string() + " 2>/dev/null";
    return runCommand(command);
}

// The trade keys as the script printed them, one snapshot per trade, the seed's first.
std::vector<Snapshot> snapshots(const std::string& output) {
    const std::vector<std::string> keys = tradeKeys();
    std::vector<Snapshot> all;
    std::istringstream lines(output);
    std::string line;
    std::size_t next = 0;
    while (std::getline(lines, line)) {
        if (next == 0) all.emplace_back();
        all.back()[keys[next]] = line;
        next = (next + 1) % keys.size();
    }
    return all;
}

// The trade keys as the store on disk holds them, printed as the script prints them.
Snapshot onDisk(const fs::path& dir) {
    SqlitePreferenceStore store(dir / "prefs.sqlite3");
    Snapshot held;
    for (const std::string& key : tradeKeys()) {
        if (!store.hasKey(key))
            held[key] = "(absent)";
        else if (key == "WeaponName")
            held[key] = store.getText(key);
        else
            held[key] = std::to_string(store.getInt(key));
    }
    return held;
}

std::string describe(const Snapshot& snapshot) {
    std::string text;
    for (const auto& [key, value] : snapshot) {
        text += key;
        text += '=';
        text += value;
        text += ' ';
    }
    return text;
}

struct Fault {
    long first;
    long count;
    int error;
};

// More failed writes than the session makes: the fault never clears.
constexpr long UntilTheEnd = 1'000'000;

// What one faulty run left: which snapshot the disk equals (-1: none, a broken trade).
struct Outcome {
    Fault fault;
    int exitCode;
    int matched;
    Snapshot disk;
};

Outcome runWithFault(const fs::path& seed, const fs::path& dir, const std::vector<Snapshot>& whole,
                     Fault fault) {
    fs::remove_all(dir);
    fs::copy(seed, dir, fs::copy_options::recursive);
    const GameRun run =
        runSession(dir, "MG_FAIL_WRITES='" + std::to_string(fault.first) + " " +
                            std::to_string(fault.count) + " " + std::to_string(fault.error) + "'");
    Outcome outcome{fault, run.exitCode, -1, onDisk(dir)};
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (whole[i] == outcome.disk) outcome.matched = static_cast<int>(i);
    fs::remove_all(dir);
    return outcome;
}

// Every write the store's files take in a scripted session of trades fails in turn, once,
// twice in a row, or from there on, as a full disk (ENOSPC), a failing one (EIO) and one
// turned read-only (EROFS, from there on). After each run the store on disk holds the
// session's trades up to one of them, whole: no balance charged without its goods, no copy
// marked done without its balances. A fault that clears
// before the session ends loses nothing at all, as the writes after it carry every unsaved
// change; and the game plays the session to its end whatever fails.
TEST(WriteFaults, EveryWritePointFailedKeepsEveryTradeWhole) {
    const Settings settings =
        loadSettings(fs::path(MG_SOURCE_DIR) / "assets/settings.toml", nullptr);
    Helper::hash = settings.hash;
    ScratchDir scratch;
    const fs::path seed = scratch.path() / "seed";
    seedStore(seed);
    std::ofstream(seed / "session.txt") << sessionScript();

    const fs::path counting = scratch.path() / "counting";
    fs::copy(seed, counting, fs::copy_options::recursive);
    const GameRun clean =
        runSession(counting, "MG_WRITE_COUNT_FILE=" + (scratch.path() / "count").string());
    ASSERT_EQ(clean.exitCode, 0) << clean.output;
    const std::vector<Snapshot> whole = snapshots(clean.output);
    ASSERT_EQ(whole.size(), 8u);
    ASSERT_EQ(onDisk(counting), whole.back());
    long writes = 0;
    std::ifstream(scratch.path() / "count") >> writes;
    ASSERT_GT(writes, 10);
    RecordProperty("write_points", static_cast<int>(writes));

    std::vector<Fault> faults;
    for (long first = 1; first <= writes; ++first) {
        for (const long count : {1L, 2L, UntilTheEnd})
            for (const int error : {ENOSPC, EIO}) faults.push_back({first, count, error});
        // A file system turned read-only under the game (remounted after disk errors): the
        // files it holds open refuse every write from then on.
        faults.push_back({first, UntilTheEnd, EROFS});
    }

    std::vector<Outcome> outcomes(faults.size());
    std::atomic<std::size_t> taken{0};
    std::vector<std::thread> workers;
    const unsigned lanes = std::max(2u, std::thread::hardware_concurrency() / 2);
    for (unsigned lane = 0; lane < lanes; ++lane) {
        workers.emplace_back([&, lane] {
            const fs::path dir = scratch.path() / ("run-" + std::to_string(lane));
            for (std::size_t i = taken++; i < faults.size(); i = taken++)
                outcomes[i] = runWithFault(seed, dir, whole, faults[i]);
        });
    }
    for (std::thread& worker : workers) worker.join();

    int lostAfterClearing = 0;
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE("writes " + std::to_string(o.fault.first) + " (" +
                     std::to_string(o.fault.count) + ") fail with errno " +
                     std::to_string(o.fault.error));
        EXPECT_EQ(o.exitCode, 0);
        EXPECT_GE(o.matched, 0) << "a broken trade on disk: " << describe(o.disk);
        const bool clears = o.fault.count < UntilTheEnd;
        if (clears && o.matched != static_cast<int>(whole.size()) - 1) ++lostAfterClearing;
    }
    EXPECT_EQ(lostAfterClearing, 0);
    RecordProperty("faulty_runs", static_cast<int>(outcomes.size()));
}

}  // namespace
}  // namespace mg
