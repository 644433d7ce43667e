/*
 * Times one-row writes to an on-disk SQLite table, once with a small integer and once with a
 * 1024-byte text. Each benchmark builds its own table, which prepares a single statement up front
 * and reuses it for every timed write. The benchmark passes the key, a type number and a callback
 * that must bind the value as parameter 3.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "temp_data_dir.hpp"

namespace mg {
namespace {

// The reference the store's writes are held to: one upsert through SQLite itself, on the
// same disk, with a write-ahead log, synchronous NORMAL and no automatic checkpoint.
class BareTable {
public:
    BareTable() {
        const std::string file = (dir.path() / "bare.sqlite3").string();
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = NORMAL");
        exec("PRAGMA wal_autocheckpoint = 0");
        exec(
            "CREATE TABLE preference(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
            " value) WITHOUT ROWID");
        sqlite3_prepare_v2(db,
                           "INSERT INTO preference(key, type, value) VALUES(?1, ?2, ?3)"
                           " ON CONFLICT(key) DO UPDATE SET type = excluded.type,"
                           " value = excluded.value",
                           -1, &upsert, nullptr);
    }
    ~BareTable() {
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while a prepared
        // statement is still open.
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    BareTable(const BareTable&) = delete;
    BareTable& operator=(const BareTable&) = delete;

    template <class Bind>
    void write(const std::string& key, int type, Bind bindValue) {
        // SQLITE_STATIC makes no copy, so key must stay alive and unchanged until the step is
        // done.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, type);
        bindValue(upsert);
        sqlite3_step(upsert);
        // With no open transaction each step commits by itself. Without this reset the next binds
        // would fail with SQLITE_MISUSE.
        sqlite3_reset(upsert);
    }

private:
    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    bench::TempDataDir dir{"mg-bare-bench"};
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
};

void BareUpsertInt(benchmark::State& state) {
    BareTable table;
    const std::string key = "gold";
    int value = 0;
    for (auto _ : state)
        table.write(key, 0, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, ++value); });
}
BENCHMARK(BareUpsertInt);

// A text of the stored save record's size, changed on every write as a slider drag does.
void BareUpsertRecord(benchmark::State& state) {
    BareTable table;
    const std::string key = "save";
    std::string text(1024, 'Q');
    std::size_t turn = 0;
    for (auto _ : state) {
        // Flips the lowest bit of one byte per write: turn 0 makes 'Q' (0x51) into 'P' (0x50), and
        // turn 1024 is back at byte 0 and restores it.
        text[turn++ % text.size()] ^= 1;
        table.write(key, 2, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        });
    }
}
BENCHMARK(BareUpsertRecord)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace mg
