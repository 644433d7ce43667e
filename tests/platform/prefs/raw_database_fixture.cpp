/*
 * Runs plain SQL on an existing database file through one SQLite connection, held for the object's
 * life.
 */
#include "platform/prefs/raw_database.hpp"

#include <sqlite3.h>

namespace mg {

RawDatabase::RawDatabase(const std::filesystem::path& file) {
    // Without the create flag a missing file is not made; queries on it then fail.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
}

RawDatabase::~RawDatabase() {
    sqlite3_close(db);
}

std::optional<std::string> RawDatabase::query(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    std::optional<std::string> result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        // SQL NULL becomes an empty text, while no row gives nullopt. The text is copied before
        // finalizing frees it.
        result = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    return result;
}

bool RawDatabase::execute(const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace mg
