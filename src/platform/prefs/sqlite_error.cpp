#include "platform/prefs/sqlite_error.hpp"

#include <sqlite3.h>

#include <cstring>

namespace mg {

namespace {

constexpr int PrimaryCodeMask = 0xff;

}  // namespace

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), primaryCode(code & PrimaryCodeMask) {}

SqliteError SqliteError::last(sqlite3* db, int code, std::string_view doing) {
    std::string message(doing);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // Opening and I/O failures come from the system; its reason (permission, no space) is
    // what the player or a support mail needs to see.
    const int primary = code & PrimaryCodeMask;
    if (db && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)) {
        if (const int systemError = sqlite3_system_errno(db); systemError != 0) {
            message += " (";
            message += std::strerror(systemError);
            message += ")";
        }
    }
    return SqliteError(code, message);
}

bool SqliteError::fileIsDamaged() const {
    return primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT;
}

}  // namespace mg
