/*
 * Runs one prepared SQL statement: the constructor compiles it, bind() fills its parameters,
 * step() moves to the next row, the column getters read that row, and reset() readies it for
 * another run. Failures in preparing, binding and stepping throw SqliteError.
 */
#include "platform/prefs/sqlite_statement.hpp"

#include <sqlite3.h>

#include "platform/prefs/sqlite_error.hpp"

namespace mg {

SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view sql) : db(connection) {
    // Most statements are kept for the life of their connection: tell SQLite to plan for
    // many runs.
    check(sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
          "preparing a statement");
}

// Has to run before the connection closes, as sqlite3_close refuses while a statement is left.
SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

void SqliteStatement::bind(int index, int value) {
    check(sqlite3_bind_int(statement, index, value), "binding an integer");
}

void SqliteStatement::bind(int index, long long value) {
    check(sqlite3_bind_int64(statement, index, value), "binding an integer");
}

void SqliteStatement::bind(int index, double value) {
    check(sqlite3_bind_double(statement, index, value), "binding a number");
}

// SQLITE_STATIC makes SQLite borrow the bytes, not copy them: the text must live until reset() or
// a new binding.
void SqliteStatement::bind(int index, std::string_view text) {
    // Explicit length: the text may hold any byte, NUL included.
    check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_STATIC),
          "binding a text");
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw SqliteError::last(db, code, "running a statement");
}

// Keeps the low 32 bits of a larger integer: 4294967303 reads as 7.
int SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int(statement, column);
}

long long SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement, column);
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(statement, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(statement, column);
}

// Tells a NULL from a stored zero, since columnDouble() gives 0.0 for both.
bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

std::string SqliteStatement::columnText(int column) const {
    // Text before bytes: fetching the text may convert the value, and the count must be that of
    // the converted form.
    const auto* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
}

void SqliteStatement::reset() {
    // reset() repeats the last step's error, which that step already threw.
    sqlite3_reset(statement);
    // A reset alone keeps the bindings, borrowed text pointers included.
    sqlite3_clear_bindings(statement);
}

void SqliteStatement::check(int code, std::string_view doing) const {
    if (code != SQLITE_OK) throw SqliteError::last(db, code, doing);
}

}  // namespace mg
