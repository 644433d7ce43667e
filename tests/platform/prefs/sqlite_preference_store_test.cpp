#include "platform/prefs/sqlite_preference_store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/raw_database.hpp"
#include "platform/prefs/temp_dir.hpp"

namespace mg {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Never comes round within a test: only flush() and closing copy the log back.
constexpr WalCheckpointer::Policy NoBackgroundCheckpoint{std::chrono::hours(1),
                                                         std::numeric_limits<int>::max()};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is closed, and its bytes handed over, by the time this
// returns.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// How many preferences the database file holds without its log, as a program that found
// only that file would see; -1 when it shows no preference table at all.
int rowsInDatabaseFileAlone(const fs::path& file) {
    // SQLite looks for a log under the database's own name plus "-wal". Under another name the
    // copy is not paired with the live log, whose rows would otherwise be counted too.
    const fs::path copy = file.parent_path() / "alone.sqlite3";
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    // Side files left by the query of an earlier call would be taken for the log of this new copy.
    fs::remove(copy.string() + "-wal");
    fs::remove(copy.string() + "-shm");
    const auto count = RawDatabase(copy).query("SELECT count(*) FROM preference");
    return count ? std::stoi(*count) : -1;
}

std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

class SqliteStore : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it has to be declared after it: members are initialised in order of
    // declaration.
    fs::path file = dir.path() / "prefs.sqlite3";
};

TEST_F(SqliteStore, ValuesSurviveClosingAndReopening) {
    {
        // The inner scope closes this store before the second one opens the same file.
        SqlitePreferenceStore store(file);
        store.setInt("gold", 1200);
        store.setFloat("Val", 0.625f);
        store.setText("WeaponName", "枪1");
        store.setText("Name", "");
        store.setInt("deleted", 1);
        store.deleteKey("deleted");
    }
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("gold"), 1200);
    EXPECT_EQ(store.getFloat("Val"), 0.625f);
    EXPECT_EQ(store.getText("WeaponName"), "枪1");
    // An empty text is still a stored value, so the test asks for its presence; the text alone
    // could not tell it from a missing key.
    EXPECT_TRUE(store.hasKey("Name"));
    // Stored as an int and read as a float, the key gives the float default: 1200 is not
    // converted.
    EXPECT_EQ(store.getFloat("gold"), 0.0f);
    EXPECT_EQ(store.typeOf("Val"), PreferenceType::Float);
    EXPECT_FALSE(store.hasKey("deleted"));
}

TEST_F(SqliteStore, CreatesMissingDirectories) {
    const fs::path nested = dir.path() / "a" / "b" / "prefs.sqlite3";
    // The temporary store closes at the end of the statement, before the next line opens the file
    // again.
    SqlitePreferenceStore(nested).setInt("gold", 3);
    EXPECT_EQ(SqlitePreferenceStore(nested).getInt("gold"), 3);
}

TEST_F(SqliteStore, UnopenablePlaceThrowsNamingIt) {
    writeFile(dir.path() / "plain-file", "not a directory");
    fs::create_directory(dir.path() / "a-directory");
    // The first place has a plain file where a directory is needed; the second is a directory
    // where the file should be.
    const fs::path places[] = {dir.path() / "plain-file" / "prefs.sqlite3",
                               dir.path() / "a-directory"};
    for (const fs::path& place : places) {
        SCOPED_TRACE(place);
        try {
            SqlitePreferenceStore store(place);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            // Looks for the parent directory's path, which a message giving the full path contains
            // as well.
            EXPECT_NE(std::string(error.what()).find(place.parent_path().string()),
                      std::string::npos)
                << error.what();
        }
    }
}

// A file that is no store, or a damaged one, is kept aside as it was, and every row that
// still reads comes back into the fresh store, each with its value; the store says how many
// came back and whether some did not.
TEST_F(SqliteStore, UnreadableFileIsMovedAsideAndWhatReadsIsSalvaged) {
    constexpr int Rows = 400;
    const auto rowText = [](int i) { return std::string(200, static_cast<char>('a' + i % 26)); };
    const auto validStoreWith = [&](auto&& damage) {
        {
            SqlitePreferenceStore store(file);
            for (int i = 0; i < Rows; ++i) store.setText("key-" + std::to_string(i), rowText(i));
        }
        std::string bytes = readFile(file);
        damage(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        bool someRowsRead;
    };
    const Case cases[] = {
        {"text", "This is a text file, not a database.\n", false},
        {"short", "SQLite", false},
        {"zeroed header", validStoreWith([](std::string& b) { b.replace(0, 100, 100, '\0'); }),
         false},
        {"scribbled pages", validStoreWith([](std::string& b) {
             constexpr std::size_t Page = 4096;
             b.replace(2 * Page, 4 * Page, 4 * Page, '\x5a');
         }),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : fs::directory_iterator(dir.path())) fs::remove(old.path());
        writeFile(file, c.bytes);

        ::testing::internal::CaptureStderr();
        {
            SqlitePreferenceStore store(file);
            ASSERT_TRUE(store.salvaged());
            EXPECT_TRUE(store.salvaged()->rowsLost);
            int kept = 0;
            for (int i = 0; i < Rows; ++i) {
                const std::string key = "key-" + std::to_string(i);
                if (!store.hasKey(key)) continue;
                ++kept;
                EXPECT_EQ(store.getText(key), rowText(i)) << key;
            }
            EXPECT_EQ(store.salvaged()->rowsKept, kept);
            if (c.someRowsRead) {
                EXPECT_GT(kept, Rows / 2);
                EXPECT_LT(kept, Rows);
            } else {
                EXPECT_EQ(kept, 0);
            }
            store.setInt("gold", 7);
            EXPECT_EQ(store.getInt("gold"), 7);
        }
        const std::string said = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        const auto aside = filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), c.bytes);
        EXPECT_NE(said.find(aside[0].string()), std::string::npos) << said;
        SqlitePreferenceStore reopened(file);
        EXPECT_EQ(reopened.getInt("gold"), 7);
        EXPECT_FALSE(reopened.salvaged());
    }
}

// A file whose table another program reshaped (a column dropped, the table swapped for a
// view) is no dead end: it is kept aside like a damaged one and its rows come back whole,
// a value without its type column taking the type SQLite holds it in.
TEST_F(SqliteStore, StoreOfAnotherShapeIsMovedAsideAndItsRowsKept) {
    struct Case {
        const char* name;
        const char* reshape;
    };
    const Case cases[] = {
        {"type column dropped",
         "CREATE TABLE p2(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
         "INSERT INTO p2 SELECT key, value FROM preference; DROP TABLE preference;"
         "ALTER TABLE p2 RENAME TO preference"},
        {"a view",
         "ALTER TABLE preference RENAME TO kept; CREATE VIEW preference AS SELECT * FROM kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : fs::directory_iterator(dir.path())) fs::remove(old.path());
        {
            SqlitePreferenceStore store(file);
            store.setInt("gold", 100'000'000);
            store.setFloat("Val", 0.25f);
            store.setText("WeaponName", "枪3");
        }
        ASSERT_TRUE(RawDatabase(file).execute(c.reshape));

        ::testing::internal::CaptureStderr();
        SqlitePreferenceStore store(file);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store.salvaged());
        EXPECT_EQ(store.salvaged()->rowsKept, 3);
        EXPECT_FALSE(store.salvaged()->rowsLost);
        EXPECT_EQ(store.getInt("gold"), 100'000'000);
        EXPECT_EQ(store.getFloat("Val"), 0.25f);
        EXPECT_EQ(store.getText("WeaponName"), "枪3");
        EXPECT_EQ(filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-").size(), 1u);
        store.setInt("gold", 5);
        EXPECT_EQ(store.getInt("gold"), 5);
    }
}

// A count another tool stored beyond 32 bits reads as the nearest count the game holds,
// never as its low bits.
TEST_F(SqliteStore, CountsBeyondThirtyTwoBitsReadClamped) {
    {
        SqlitePreferenceStore store(file);
        store.setInt("rich", 1);
        store.setInt("poor", 1);
    }
    ASSERT_TRUE(
        RawDatabase(file).execute("UPDATE preference SET value = 4294967303 WHERE key = 'rich';"
                                  "UPDATE preference SET value = -4294967303 WHERE key = 'poor'"));
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("rich"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("poor"), std::numeric_limits<int>::min());
}

TEST_F(SqliteStore, WritesLeaveTheDatabaseFileAloneUntilFlush) {
    SqlitePreferenceStore store(file, NoBackgroundCheckpoint);
    // More commits than SQLite's automatic checkpoint would let pass.
    constexpr int Writes = 1500;
    for (int i = 0; i < Writes; ++i) store.setInt("key-" + std::to_string(i), i);
    // Both 0 and -1 pass: the table itself may still be in the log alone.
    EXPECT_LE(rowsInDatabaseFileAlone(file), 0);

    store.flush();
    EXPECT_EQ(rowsInDatabaseFileAlone(file), Writes);
}

TEST_F(SqliteStore, BurstOfWritesKeepsTheLogWithinItsLimitAndEveryValue) {
    // The background thread never comes round: the writer's own checkpoints alone hold
    // the log to its limit.
    constexpr int LimitPages = 100;
    constexpr WalCheckpointer::Policy WriterCheckpointsOnly{std::chrono::hours(1), LimitPages};
    // Each frame is a page of 2 KiB and its 24-byte header, after the log's 32-byte header;
    // the commit that reaches the limit may carry a few pages past it.
    constexpr std::uintmax_t LongestLogBytes = 32 + (LimitPages + 8) * (2048 + 24);
    constexpr int Writes = 4000;  // some 40 times the limit's worth of frames
    constexpr int Keys = 300;
    const fs::path log = file.string() + "-wal";
    std::uintmax_t longestLog = 0;
    {
        SqlitePreferenceStore store(file, WriterCheckpointsOnly);
        for (int i = 0; i < Writes; ++i) {
            store.setInt("key-" + std::to_string(i % Keys), i);
            // Lengths run from 100 to 599 bytes, so the same key is rewritten with texts of
            // changing size.
            store.setText("slider", std::string(static_cast<size_t>(100 + i % 500), 'a'));
            // Measured after each pair of writes while the store is open, so a log that grew too
            // long and was then cut back still counts.
            longestLog = std::max(longestLog, fs::file_size(log));
        }
    }
    // The bound works out as 32 + 108 * 2072 = 223808 bytes.
    EXPECT_LE(longestLog, LongestLogBytes);

    SqlitePreferenceStore store(file);
    int wrong = 0;
    for (int key = 0; key < Keys; ++key) {
        // The last 300 numbers written, 3700 to 3999, fell on 300 different keys. For key 0, last
        // is 3700, which was stored under "key-100" because 3700 % 300 is 100.
        const int last = Writes - Keys + key;
        wrong += store.getInt("key-" + std::to_string(last % Keys)) == last ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
    // The final write was number 3999, and 3999 % 500 is 499, so 599 letters are expected.
    EXPECT_EQ(store.getText("slider"), std::string(100 + (Writes - 1) % 500, 'a'));
}

TEST_F(SqliteStore, BackgroundCheckpointCopiesTheLogBack) {
    // The test never calls flush() and keeps the store open, so rows can reach the main file only
    // through a checkpoint made while it runs.
    SqlitePreferenceStore store(file, {.period = 20ms});
    constexpr int Writes = 50;
    for (int i = 0; i < Writes; ++i) store.setInt("key-" + std::to_string(i), i);

    // A copy taken while a checkpoint writes may be torn; it then reads as "not yet".
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int rows = -1;
    // The deadline is 500 periods long, so a slow machine delays the test rather than failing it;
    // the loop ends as soon as all the rows are there.
    while ((rows = rowsInDatabaseFileAlone(file)) != Writes &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(rows, Writes);
}

}  // namespace
}  // namespace mg
