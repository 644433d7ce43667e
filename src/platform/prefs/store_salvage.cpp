#include "platform/prefs/store_salvage.hpp"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/prefs/sqlite_connection.hpp"
#include "platform/prefs/sqlite_error.hpp"
#include "platform/prefs/sqlite_statement.hpp"

namespace mg {

namespace {

// As the store's "type" column numbers them.
constexpr int IntType = 0;
constexpr int FloatType = 1;
constexpr int TextType = 2;

struct Row {
    int type;
    std::variant<long long, double, std::string, std::monostate> value;  // monostate: NULL
};
using Rows = std::map<std::string, Row>;

// Where the columns sit in "SELECT *": -1 for one the table lacks.
struct Columns {
    int key = -1;
    int type = -1;
    int value = -1;
};

Columns findColumns(sqlite3_stmt* statement) {
    Columns found;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const std::string_view name = sqlite3_column_name(statement, i);
        if (name == "key") found.key = i;
        if (name == "type") found.type = i;
        if (name == "value") found.value = i;
    }
    return found;
}

// The row under the cursor, or nothing when it holds no value the store can keep.
std::optional<Row> readRow(sqlite3_stmt* statement, const Columns& at) {
    const int storage = sqlite3_column_type(statement, at.value);
    int type = at.type >= 0 ? sqlite3_column_int(statement, at.type) : -1;
    if (type < IntType || type > TextType) {
        if (storage == SQLITE_INTEGER)
            type = IntType;
        else if (storage == SQLITE_FLOAT)
            type = FloatType;
        else if (storage == SQLITE_TEXT)
            type = TextType;
        else
            return std::nullopt;
    }
    Row row{type, std::monostate{}};
    if (type == IntType) row.value = sqlite3_column_int64(statement, at.value);
    if (type == FloatType && storage != SQLITE_NULL)  // NULL is how a NaN was stored
        row.value = sqlite3_column_double(statement, at.value);
    if (type == TextType) {
        const auto* text = sqlite3_column_text(statement, at.value);
        row.value =
            std::string(text ? reinterpret_cast<const char*>(text) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, at.value)));
    }
    return row;
}

// Reads the rows of one statement until its end or the first failure; true when it reached
// the end with every row read. The statement's ?1 and ?2, if any, take from and to.
bool readRows(sqlite3* db, std::string_view sql, Rows& rows, std::string_view from = {},
              std::string_view to = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    sqlite3_bind_text(statement, 1, from.data(), static_cast<int>(from.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, to.data(), static_cast<int>(to.size()), SQLITE_STATIC);
    const Columns at = findColumns(statement);
    bool whole = at.key >= 0 && at.value >= 0;
    int code = SQLITE_DONE;
    while (whole && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = sqlite3_column_text(statement, at.key);
        const std::optional<Row> row = readRow(statement, at);
        if (!key || !row) {
            whole = false;
            continue;
        }
        rows.try_emplace(reinterpret_cast<const char*>(key), *row);
    }
    sqlite3_finalize(statement);
    return whole && code == SQLITE_DONE;
}

constexpr char FirstPrintable = ' ';
constexpr char PastPrintable = '\x7f';
// Keys longer than this are not worth cutting finer.
constexpr std::size_t LongestPrefix = 40;

bool readRange(sqlite3* db, const std::string& from, const std::string& to, Rows& rows) {
    return readRows(db, "SELECT * FROM preference WHERE key >= ?1 AND key < ?2", rows, from, to);
}

// The rows whose keys begin with prefix followed by a printable character, which a damaged
// page keeps from reading in one piece: it is cut into one piece per next character, each
// read on its own, and the pieces that fail are cut again. A bad leaf page so costs only its
// own rows. Where every piece fails, the damage sits above them all and cutting finer
// reaches nothing more. False when some row could not be read.
bool readRowsAroundDamageUnder(sqlite3* db, const std::string& prefix, Rows& rows) {
    std::vector<std::string> failed;
    for (char next = FirstPrintable; next < PastPrintable; ++next) {
        const std::string piece = prefix + next;
        bool whole = readRows(db, "SELECT * FROM preference WHERE key = ?1", rows, piece);
        whole &= readRange(db, piece + FirstPrintable, piece + PastPrintable, rows);
        if (!whole) failed.push_back(piece);
    }
    if (failed.empty()) return true;
    if (failed.size() == PastPrintable - FirstPrintable || prefix.size() >= LongestPrefix)
        return false;
    bool whole = true;
    for (const std::string& piece : failed) whole &= readRowsAroundDamageUnder(db, piece, rows);
    return whole;
}

// Where a damaged page stops a scan of the whole table, the rows past it are reached by
// seeking past it.
bool readRowsAroundDamage(sqlite3* db, Rows& rows) {
    const bool below = readRows(db, "SELECT * FROM preference WHERE key < ?1", rows,
                                std::string(1, FirstPrintable));
    const bool above = readRows(db, "SELECT * FROM preference WHERE key >= ?1", rows,
                                std::string(1, PastPrintable));
    return readRowsAroundDamageUnder(db, "", rows) && below && above;
}

void insertRows(sqlite3* into, const Rows& rows) {
    SqliteStatement insert(
        into, "INSERT OR REPLACE INTO preference(key, type, value) VALUES(?1, ?2, ?3)");
    for (const auto& [key, row] : rows) {
        SqliteStatement::Use use(insert);
        insert.bind(1, std::string_view(key));
        insert.bind(2, row.type);
        if (const auto* whole = std::get_if<long long>(&row.value)) insert.bind(3, *whole);
        if (const auto* real = std::get_if<double>(&row.value)) insert.bind(3, *real);
        if (const auto* text = std::get_if<std::string>(&row.value))
            insert.bind(3, std::string_view(*text));
        insert.step();
    }
}

}  // namespace

StoreSalvage salvageRows(const std::filesystem::path& damaged, sqlite3* into) {
    Rows rows;
    bool whole = false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(damaged.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        whole = readRows(db, "SELECT * FROM preference", rows) || readRowsAroundDamage(db, rows);
    }
    sqlite3_close(db);
    // Reading may leave the log's index, and an empty log, beside the kept file.
    const auto beside = [&damaged](const char* suffix) {
        std::filesystem::path named = damaged;
        named += suffix;
        return named;
    };
    std::error_code ignored;
    std::filesystem::remove(beside("-shm"), ignored);
    if (std::filesystem::file_size(beside("-wal"), ignored) == 0)
        std::filesystem::remove(beside("-wal"), ignored);

    SqliteStatement begin(into, "BEGIN IMMEDIATE");
    begin.step();
    try {
        insertRows(into, rows);
        SqliteStatement commit(into, "COMMIT");
        commit.step();
    } catch (const SqliteError&) {
        SqliteStatement rollBack(into, "ROLLBACK");
        rollBack.step();
        throw;
    }
    return {static_cast<int>(rows.size()), !whole};
}

}  // namespace mg
