#include "platform/prefs/sqlite_preference_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/prefs/sqlite_error.hpp"

namespace mg {

namespace {

// Only another process could hold the database's write lock; waiting that long for it
// beats losing the write.
constexpr int BusyTimeoutMs = 1000;
// Above the longest log (Policy::logLimitPages pages of 2 KiB), so that the log's file
// keeps its blocks from one run of the log to the next: a write that appends to a file
// without growing it waits on no allocation. It trims a file left long by an older version.
constexpr long JournalSizeLimitBytes = 4L * 1024 * 1024;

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
    std::cerr << "marrowgate: preference store " << file.string() << " is unreadable (" << oneLine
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
    // A commit in the log is not synced to the disk (a killed process loses nothing: the
    // system holds every byte written). With syncing off, the writer also skips the sync of
    // the log's header when the log starts afresh, and its own checkpoint of a long log
    // syncs nothing: no write waits on the disk. The background checkpoints sync on their
    // connection. The cost is on a power cut, not a kill: the writes since the last synced
    // checkpoint may be lost, and in a rare order of the disk's writes a page damaged.
    db.execute("PRAGMA synchronous = OFF");
    db.execute("PRAGMA journal_size_limit = " + std::to_string(JournalSizeLimitBytes));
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

void reportFailure(std::string_view doing, const SqliteError& error) {
    std::cerr << "marrowgate: preference store: could not " << doing << ": " << error.what()
              << '\n';
}

void reportFailure(std::string_view doing, std::string_view key, const SqliteError& error) {
    reportFailure(std::string(doing) + " \"" + std::string(key) + "\"", error);
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path databaseFile,
                                             WalCheckpointer::Policy checkpoints)
    : file(std::move(databaseFile)),
      db(openOrRecover(this->file)),
      upsertValue(db.handle(),
                  "INSERT INTO preference(key, type, value) VALUES(?1, ?2, ?3)"
                  " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
      deleteRow(db.handle(), "DELETE FROM preference WHERE key = ?1"),
      checkpointer(this->file, checkpoints) {
    sqlite3_wal_hook(db.handle(), &WalCheckpointer::onCommit, &checkpointer);
    loadMirror();
}

void SqlitePreferenceStore::loadMirror() {
    SqliteStatement all(db.handle(), "SELECT key, type, value FROM preference");
    SqliteStatement::Use use(all);
    while (all.step()) {
        const std::string key = all.columnText(0);
        switch (static_cast<ValueType>(all.columnInt(1))) {
            case ValueType::Int:
                mirror.setInt(key, all.columnInt(2));
                break;
            case ValueType::Float:
                // SQLite has no NaN: it stores one as NULL.
                mirror.setFloat(key, all.columnIsNull(2) ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(all.columnDouble(2)));
                break;
            case ValueType::Text:
                mirror.setText(key, all.columnText(2));
                break;
        }
    }
}

template <class T>
void SqlitePreferenceStore::write(std::string_view key, ValueType type, const T& value) {
    try {
        if (refusing) throw SqliteError(SQLITE_FULL, "database or disk is full");
        SqliteStatement::Use use(upsertValue);
        upsertValue.bind(1, key);
        upsertValue.bind(2, static_cast<int>(type));
        upsertValue.bind(3, value);
        upsertValue.step();
    } catch (const SqliteError& error) {
        lost = true;
        reportFailure("write", key, error);
    }
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
    return mirror.getInt(key);
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    write(key, ValueType::Int, value);
    mirror.setInt(key, value);
}

float SqlitePreferenceStore::getFloat(std::string_view key) const {
    return mirror.getFloat(key);
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    // Every float is exactly a double, so the round trip through SQLite's REAL is exact.
    write(key, ValueType::Float, static_cast<double>(value));
    mirror.setFloat(key, value);
}

std::string SqlitePreferenceStore::getText(std::string_view key) const {
    return mirror.getText(key);
}

void SqlitePreferenceStore::setText(std::string_view key, std::string_view value) {
    write(key, ValueType::Text, value);
    mirror.setText(key, value);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const {
    return mirror.hasKey(key);
}

std::optional<PreferenceType> SqlitePreferenceStore::typeOf(std::string_view key) const {
    return mirror.typeOf(key);
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    try {
        if (refusing) throw SqliteError(SQLITE_FULL, "database or disk is full");
        SqliteStatement::Use use(deleteRow);
        deleteRow.bind(1, key);
        deleteRow.step();
    } catch (const SqliteError& error) {
        lost = true;
        reportFailure("delete", key, error);
    }
    mirror.deleteKey(key);
}

void SqlitePreferenceStore::beginGroup() {
    if (groupDepth++ > 0 || refusing) return;
    try {
        // Takes the write lock at once, so no write of the group can find it taken.
        db.execute("BEGIN IMMEDIATE");
        groupOpen = true;
    } catch (const SqliteError& error) {
        // The group's writes then commit one by one, as outside a group.
        reportFailure("begin a group of writes", error);
    }
}

void SqlitePreferenceStore::endGroup() {
    if (groupDepth == 0 || --groupDepth > 0 || !groupOpen) return;
    groupOpen = false;
    try {
        db.execute("COMMIT");
    } catch (const SqliteError& error) {
        lost = true;
        reportFailure("commit a group of writes", error);
        try {
            db.execute("ROLLBACK");
        } catch (const SqliteError&) {
            // No transaction is left open: SQLite rolled it back itself.
        }
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Closing copies the log back through this connection: synced, like every checkpoint.
    syncing(true);
}

void SqlitePreferenceStore::syncing(bool on) {
    try {
        db.execute(on ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    } catch (const SqliteError& error) {
        std::cerr << "marrowgate: preference store: could not switch syncing: " << error.what()
                  << '\n';
    }
}

void SqlitePreferenceStore::flush() {
    // Synced, so that what the game had is on the disk when it goes to the background. Busy
    // only while the background thread is checkpointing, which does the same work.
    syncing(true);
    sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    syncing(false);
}

}  // namespace mg
