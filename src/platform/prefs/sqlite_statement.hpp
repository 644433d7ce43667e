#pragma once
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace mg {

// A statement compiled once and run many times. A run binds the parameters (numbered from
// 1), steps through the rows and ends with reset(); a Use resets on every way out of the
// scope, so a failed step never leaves the statement half-run. Failures throw SqliteError.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Resets the statement when the scope of one run ends.
    class Use {
    public:
        explicit Use(SqliteStatement& prepared) : statement(prepared) {}
        ~Use() { statement.reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SqliteStatement& statement;
    };

    void bind(int index, int value);
    void bind(int index, long long value);
    void bind(int index, double value);
    // The text is borrowed, not copied: it must stay alive until reset().
    void bind(int index, std::string_view text);

    // Runs to the next row: true when a row is ready, false when the statement is done.
    bool step();

    int columnInt(int column) const;
    long long columnInt64(int column) const;
    // The column's storage class as SQLite reports it (SQLITE_INTEGER, SQLITE_TEXT, ...).
    int columnType(int column) const;
    double columnDouble(int column) const;
    bool columnIsNull(int column) const;
    std::string columnText(int column) const;

    // Makes the statement ready for the next run and lets go of every borrowed text.
    void reset();

private:
    void check(int code, std::string_view doing) const;

    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace mg
