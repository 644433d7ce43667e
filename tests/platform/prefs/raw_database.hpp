#pragma once
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace mg {

// A database opened with SQLite itself, not through the store: to look at the file as any
// other program would.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The first column of the first row as text; nullopt when the query fails.
    std::optional<std::string> query(const std::string& sql);
    // Runs statements whose rows nobody needs; false when one fails.
    bool execute(const std::string& sql);

private:
    sqlite3* db = nullptr;
};

}  // namespace mg
