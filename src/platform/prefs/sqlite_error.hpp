#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace mg {

// A failed SQLite call: its primary result code and a message that says what was being
// done and what SQLite answered.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    // The error that db last reported for a call that returned code.
    static SqliteError last(sqlite3* db, int code, std::string_view doing);

    int code() const { return primaryCode; }
    // The file is not a database, or a damaged one: keeping it brings nothing back.
    bool fileIsDamaged() const;

private:
    int primaryCode;
};

}  // namespace mg
