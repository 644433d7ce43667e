#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace mg {

// One open SQLite database, closed when this goes. A connection serves one thread at a
// time. Failures throw SqliteError.
class SqliteConnection {
public:
    enum class Mode { CreateIfMissing, ExistingOnly };

    SqliteConnection(const std::filesystem::path& file, Mode mode);
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) = delete;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return db; }

    // Runs one SQL statement whose rows, if any, nobody needs.
    void execute(std::string_view sql);
    // The first column of the first row as text; empty when there is no row.
    std::string queryText(std::string_view sql);

private:
    sqlite3* db = nullptr;
};

}  // namespace mg
