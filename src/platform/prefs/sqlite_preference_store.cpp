#include "platform/prefs/sqlite_preference_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/prefs/sqlite_error.hpp"
#include "platform/prefs/store_salvage.hpp"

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

std::filesystem::path moveAside(const std::filesystem::path& file, std::string_view reason) {
    std::filesystem::path aside = asideName(file);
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
              << "); moved it to " << aside.string() << " and copied what reads into a new one\n";
    return aside;
}

// The table as the store writes it: a view, or a table without one of the columns, is a
// file of another shape, which no statement of the store could use.
void checkShape(SqliteConnection& db) {
    if (db.queryText("SELECT type FROM sqlite_schema WHERE name = 'preference'") != "table")
        throw SqliteError(SQLITE_CORRUPT, "\"preference\" is not a table");
    SqliteStatement columns(db.handle(), "SELECT name FROM pragma_table_info('preference')");
    int found = 0;
    while (columns.step()) {
        const std::string name = columns.columnText(0);
        if (name == "key" || name == "type" || name == "value") ++found;
    }
    if (found != 3) throw SqliteError(SQLITE_CORRUPT, "the preference table lacks a column");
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
    // system holds every byte written); the log is synced before each checkpoint copies it
    // back, and its header when it starts afresh, so that a power cut may lose the last
    // commits but never leaves a damaged file.
    db.execute("PRAGMA synchronous = NORMAL");
    db.execute("PRAGMA journal_size_limit = " + std::to_string(JournalSizeLimitBytes));
    // A damaged page may sit anywhere; the store is small, so look at all of it once.
    if (const std::string verdict = db.queryText("PRAGMA quick_check(1)"); verdict != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "damaged: " + verdict);
    }
    db.execute(CreateTable);
    checkShape(db);
    return db;
}

SqliteConnection openOrRecover(const std::filesystem::path& file,
                               std::optional<StoreSalvage>& salvage) {
    ensureDirectory(file);
    try {
        std::filesystem::path aside;
        try {
            return openStore(file);
        } catch (const SqliteError& error) {
            if (!error.fileIsDamaged()) throw;
            aside = moveAside(file, error.what());
        }
        SqliteConnection db = openStore(file);
        salvage = salvageRows(aside, db.handle());
        return db;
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
      db(openOrRecover(this->file, salvage)),
      upsertValue(db.handle(),
                  "INSERT INTO preference(key, type, value) VALUES(?1, ?2, ?3)"
                  " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
      deleteRow(db.handle(), "DELETE FROM preference WHERE key = ?1"),
      // Takes the write lock at once, so no write of the group can find it taken.
      beginWrite(db.handle(), "BEGIN IMMEDIATE"),
      commitWrite(db.handle(), "COMMIT"),
      rollBackWrite(db.handle(), "ROLLBACK"),
      identity(this->file),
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
                // A value beyond 32 bits (written by another tool) reads as the nearest one
                // the game counts with, never as its low bits: 2^32 + 7 gold is not 7.
                mirror.setInt(key, static_cast<int>(std::clamp<long long>(
                                       all.columnInt64(2), std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max())));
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

void SqlitePreferenceStore::checkWritable() {
    if (refusing) throw SqliteError(SQLITE_FULL, "database or disk is full");
    takenAway = !identity.stillThere();
    if (takenAway) throw SqliteError(SQLITE_CANTOPEN, "the file was deleted or moved away");
}

void SqlitePreferenceStore::writeRow(std::string_view key) {
    const std::optional<PreferenceType> type = mirror.typeOf(key);
    if (!type) {
        SqliteStatement::Use use(deleteRow);
        deleteRow.bind(1, key);
        deleteRow.step();
        return;
    }
    const std::string text = *type == PreferenceType::Text ? mirror.getText(key) : std::string();
    SqliteStatement::Use use(upsertValue);  // resets before the text it borrows goes
    upsertValue.bind(1, key);
    switch (*type) {
        case PreferenceType::Int:
            upsertValue.bind(2, static_cast<int>(ValueType::Int));
            upsertValue.bind(3, mirror.getInt(key));
            break;
        case PreferenceType::Float:
            upsertValue.bind(2, static_cast<int>(ValueType::Float));
            // Every float is exactly a double, so the round trip through SQLite's REAL is exact.
            upsertValue.bind(3, static_cast<double>(mirror.getFloat(key)));
            break;
        case PreferenceType::Text:
            upsertValue.bind(2, static_cast<int>(ValueType::Text));
            upsertValue.bind(3, std::string_view(text));
            break;
    }
    upsertValue.step();
}

void SqlitePreferenceStore::changed(std::string_view key) {
    if (groupDepth > 0) {
        groupKeys.emplace(key);
        return;
    }
    if (!unsaved.empty()) {
        commitTogether(KeySet{std::string(key)});
        return;
    }
    try {
        checkWritable();
        writeRow(key);
    } catch (const SqliteError& error) {
        reportFailure("write", key, error);
        unsaved.emplace(key);
    }
}

void SqlitePreferenceStore::commitTogether(const KeySet& keys) {
    try {
        checkWritable();
        SqliteStatement::Use beginning(beginWrite);
        beginWrite.step();
        for (const std::string& key : unsaved) writeRow(key);
        for (const std::string& key : keys)
            if (!unsaved.contains(key)) writeRow(key);
        SqliteStatement::Use committing(commitWrite);
        commitWrite.step();
        unsaved.clear();
    } catch (const SqliteError& error) {
        rollBack();
        // One line when the store starts failing, not one for every retry after it.
        if (unsaved.empty()) reportFailure("write", *keys.begin(), error);
        unsaved.insert(keys.begin(), keys.end());
    }
}

void SqlitePreferenceStore::rollBack() {
    // SQLite may have rolled a failed transaction back itself already.
    if (sqlite3_get_autocommit(db.handle()) != 0) return;
    try {
        SqliteStatement::Use use(rollBackWrite);
        rollBackWrite.step();
    } catch (const SqliteError& error) {
        reportFailure("roll back a failed write", error);
    }
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
    return mirror.getInt(key);
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    mirror.setInt(key, value);
    changed(key);
}

float SqlitePreferenceStore::getFloat(std::string_view key) const {
    return mirror.getFloat(key);
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    mirror.setFloat(key, value);
    changed(key);
}

std::string SqlitePreferenceStore::getText(std::string_view key) const {
    return mirror.getText(key);
}

void SqlitePreferenceStore::setText(std::string_view key, std::string_view value) {
    mirror.setText(key, value);
    changed(key);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const {
    return mirror.hasKey(key);
}

std::optional<PreferenceType> SqlitePreferenceStore::typeOf(std::string_view key) const {
    return mirror.typeOf(key);
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    mirror.deleteKey(key);
    changed(key);
}

void SqlitePreferenceStore::beginGroup() {
    ++groupDepth;
}

void SqlitePreferenceStore::endGroup() {
    if (groupDepth == 0 || --groupDepth > 0) return;
    KeySet keys = std::move(groupKeys);
    groupKeys.clear();
    if (!keys.empty()) commitTogether(keys);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The last chance for changes a failed write left behind. Closing then copies the log
    // back through this connection, synced like every checkpoint.
    retryUnsaved();
}

void SqlitePreferenceStore::retryUnsaved() {
    if (unsaved.empty()) return;
    const KeySet keys = unsaved;
    commitTogether(keys);
}

void SqlitePreferenceStore::flush() {
    retryUnsaved();
    // Synced, so that what the game had is on the disk when it goes to the background. Busy
    // only while the background thread is checkpointing, which does the same work.
    sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::vector<std::string> SqlitePreferenceStore::keys() const {
    return mirror.keys();
}

}  // namespace mg
