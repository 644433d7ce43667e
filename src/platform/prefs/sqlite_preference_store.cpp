#include "platform/prefs/sqlite_preference_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "platform/prefs/sqlite_error.hpp"

namespace mg {

namespace {

// Only another process could hold the database's write lock; waiting that long for it
// beats losing the write.
constexpr int BusyTimeoutMs = 1000;

constexpr std::string_view CreateTable =
    "CREATE TABLE IF NOT EXISTS preference("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"  // no declared type: SQLite keeps integers, reals and texts as given
    ") WITHOUT ROWID";

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

void ensureDirectory(const std::filesystem::path& file) {
    const std::filesystem::path directory = file.parent_path();
    if (directory.empty()) return;
    std::error_code failed;
    std::filesystem::create_directories(directory, failed);
    if (failed) {
        throw std::runtime_error("Cannot create the preference directory " + directory.string() +
                                 ": " + failed.message());
    }
}

// "<file>.corrupt-20250101T120000Z", with a counter if that name is taken already.
std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[sizeof "20250101T120000Z"];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::filesystem::path aside = withSuffix(file, std::string(".corrupt-") + stamp);
    std::filesystem::path candidate = aside;
    for (int taken = 2; std::filesystem::exists(candidate); ++taken) {
        candidate = withSuffix(aside, "-" + std::to_string(taken));
    }
    return candidate;
}

void moveAside(const std::filesystem::path& file, std::string_view reason) {
    const std::filesystem::path aside = asideName(file);
    std::error_code failed;
    std::filesystem::rename(file, aside, failed);
    if (failed) {
        throw std::runtime_error("Cannot move the unreadable preference store " + file.string() +
                                 " aside: " + failed.message());
    }
    // The log belongs to the old file: left in place, SQLite would replay its frames into the
    // new one. Moved under the matching name, the pair still opens together for a post-mortem.
    const std::filesystem::path log = withSuffix(file, "-wal");
    std::filesystem::rename(log, withSuffix(aside, "-wal"), failed);
    if (failed) std::filesystem::remove(log, failed);
    std::filesystem::remove(withSuffix(file, "-shm"), failed);
    // SQLite's verdict on a damaged file runs over several lines; the report is one.
    std::string oneLine(reason);
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    std::cerr << "Preference store " << file.string() << " is unreadable (" << oneLine
              << "); moved it to " << aside.string() << " and started an empty store\n";
}

SqliteConnection openStore(const std::filesystem::path& file) {
    SqliteConnection db(file, SqliteConnection::Mode::CreateIfMissing);
    // SQLite quietly falls back to reading when it may not write; a store that cannot keep
    // the player's progress must not pass for a working one.
    if (sqlite3_db_readonly(db.handle(), "main") == 1) {
        throw SqliteError(SQLITE_READONLY, "the file is read-only");
    }
    sqlite3_busy_timeout(db.handle(), BusyTimeoutMs);
    // Takes effect only when the file is created. Every write puts whole pages in the log;
    // a page of 2 KiB still holds a preference row or most of the save record, and copies
    // less per write than the default 4 KiB.
    db.execute("PRAGMA page_size = 2048");
    // The first read of the file: one that is not a database fails here.
    if (db.queryText("PRAGMA journal_mode = WAL") != "wal") {
        throw SqliteError(SQLITE_ERROR, "cannot switch to write-ahead logging");
    }
    db.execute("PRAGMA synchronous = NORMAL");
    // A damaged page may sit anywhere; the store is small, so look at all of it once.
    if (const std::string verdict = db.queryText("PRAGMA quick_check(1)"); verdict != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "damaged: " + verdict);
    }
    db.execute(CreateTable);
    return db;
}

SqliteConnection openOrRecover(const std::filesystem::path& file) {
    ensureDirectory(file);
    try {
        try {
            return openStore(file);
        } catch (const SqliteError& error) {
            if (!error.fileIsDamaged()) throw;
            moveAside(file, error.what());
        }
        return openStore(file);
    } catch (const SqliteError& error) {
        throw std::runtime_error("Cannot open the preference store " + file.string() + ": " +
                                 error.what());
    }
}

void reportFailure(std::string_view doing, std::string_view key, const SqliteError& error) {
    std::cerr << "Preference store: could not " << doing << " \"" << key << "\": " << error.what()
              << '\n';
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file,
                                             WalCheckpointer::Policy checkpoints)
    : file(std::move(file)),
      db(openOrRecover(this->file)),
      selectValue(db.handle(), "SELECT value FROM preference WHERE key = ?1 AND type = ?2"),
      selectKey(db.handle(), "SELECT type FROM preference WHERE key = ?1"),
      upsertValue(db.handle(),
                  "INSERT INTO preference(key, type, value) VALUES(?1, ?2, ?3)"
                  " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
      deleteRow(db.handle(), "DELETE FROM preference WHERE key = ?1"),
      checkpointer(this->file, checkpoints) {
    sqlite3_wal_hook(db.handle(), &WalCheckpointer::onCommit, &checkpointer);
}

template <class T, class Column>
T SqlitePreferenceStore::read(std::string_view key, ValueType type, Column column) const {
    try {
        SqliteStatement::Use use(selectValue);
        selectValue.bind(1, key);
        selectValue.bind(2, static_cast<int>(type));
        return selectValue.step() ? column(selectValue) : T{};
    } catch (const SqliteError& error) {
        reportFailure("read", key, error);
        return T{};
    }
}

template <class T>
void SqlitePreferenceStore::write(std::string_view key, ValueType type, const T& value) {
    try {
        SqliteStatement::Use use(upsertValue);
        upsertValue.bind(1, key);
        upsertValue.bind(2, static_cast<int>(type));
        upsertValue.bind(3, value);
        upsertValue.step();
    } catch (const SqliteError& error) {
        reportFailure("write", key, error);
    }
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
    return read<int>(key, ValueType::Int,
                     [](const SqliteStatement& row) { return row.columnInt(0); });
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    write(key, ValueType::Int, value);
}

float SqlitePreferenceStore::getFloat(std::string_view key) const {
    return read<float>(key, ValueType::Float, [](const SqliteStatement& row) {
        // SQLite has no NaN: it stores one as NULL.
        return row.columnIsNull(0) ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(row.columnDouble(0));
    });
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    // Every float is exactly a double, so the round trip through SQLite's REAL is exact.
    write(key, ValueType::Float, static_cast<double>(value));
}

std::string SqlitePreferenceStore::getText(std::string_view key) const {
    return read<std::string>(key, ValueType::Text,
                             [](const SqliteStatement& row) { return row.columnText(0); });
}

void SqlitePreferenceStore::setText(std::string_view key, std::string_view value) {
    write(key, ValueType::Text, value);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const {
    return typeOf(key).has_value();
}

std::optional<PreferenceType> SqlitePreferenceStore::typeOf(std::string_view key) const {
    try {
        SqliteStatement::Use use(selectKey);
        selectKey.bind(1, key);
        if (!selectKey.step()) return std::nullopt;
        switch (static_cast<ValueType>(selectKey.columnInt(0))) {
            case ValueType::Int:
                return PreferenceType::Int;
            case ValueType::Float:
                return PreferenceType::Float;
            case ValueType::Text:
                return PreferenceType::Text;
        }
        return std::nullopt;  // a row written by a newer game
    } catch (const SqliteError& error) {
        reportFailure("look up", key, error);
        return std::nullopt;
    }
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    try {
        SqliteStatement::Use use(deleteRow);
        deleteRow.bind(1, key);
        deleteRow.step();
    } catch (const SqliteError& error) {
        reportFailure("delete", key, error);
    }
}

void SqlitePreferenceStore::flush() {
    // Busy only while the background thread is checkpointing, which does the same work.
    sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace mg
