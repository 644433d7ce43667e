#include "platform/prefs/sqlite_connection.hpp"

#include <sqlite3.h>

#include <utility>

#include "platform/prefs/sqlite_error.hpp"
#include "platform/prefs/sqlite_statement.hpp"

namespace mg {

namespace {

// Why the file did not open; the handle SQLite hands back even then is closed.
SqliteError failedOpen(sqlite3* db, int code) {
    SqliteError error = SqliteError::last(db, code, "opening");
    sqlite3_close(db);
    return error;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Mode mode) {
    // NOMUTEX: each connection belongs to one thread, so SQLite's own locking of the
    // connection is pure cost on every write.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) throw failedOpen(db, code);
    sqlite3_extended_result_codes(db, 1);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db(std::exchange(other.db, nullptr)) {}

void SqliteConnection::execute(std::string_view sql) {
    SqliteStatement statement(db, sql);
    while (statement.step()) {
    }
}

std::string SqliteConnection::queryText(std::string_view sql) {
    SqliteStatement statement(db, sql);
    return statement.step() ? statement.columnText(0) : std::string();
}

}  // namespace mg
