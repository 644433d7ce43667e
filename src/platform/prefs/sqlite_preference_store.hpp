#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/prefs/sqlite_connection.hpp"
#include "platform/prefs/sqlite_statement.hpp"
#include "platform/prefs/wal_checkpointer.hpp"

namespace mg {

// The game's preference store: one SQLite file, one row per key holding its type and value.
// Every set is committed before it returns. Commits go to a write-ahead log without waiting
// for the disk (WAL, synchronous OFF), which keeps a write to a few microseconds while a
// killed process still loses no write that returned and never leaves a damaged file. The log
// is copied back into the database, synced, by a background thread and by flush(); only a
// log that a burst of writes has grown to its limit is copied back by a write itself, which
// takes microseconds, so that the log's file stays within a few MB at any rate of writes.
//
// Reads come from a copy in memory, loaded when the store opens and kept in step by every
// write: this process is the file's only writer, and a frame may read a key every frame.
//
// A file that is not a database, or a damaged one, is moved aside (with its log) as
// "<file>.corrupt-<UTC time>", one line goes to stderr, and the store starts empty. A
// directory that cannot be created or a file that cannot be opened for writing throws
// std::runtime_error.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // The policy of the background checkpoints; tests and benchmarks tune it.
    explicit SqlitePreferenceStore(std::filesystem::path databaseFile,
                                   WalCheckpointer::Policy checkpoints = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    float getFloat(std::string_view key) const override;
    void setFloat(std::string_view key, float value) override;
    std::string getText(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    std::optional<PreferenceType> typeOf(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    // Copies the log into the database file now, on the calling thread.
    void flush() override;
    bool writesLost() const override { return lost; }
    // One transaction for the group's writes.
    void beginGroup() override;
    void endGroup() override;
    // From now on every write is refused as on a full disk: for QA, which cannot fill a
    // disk on cue (MARROWGATE_STORE_FULL=1).
    void refuseWrites() { refusing = true; }

private:
    // Stored in the file's "type" column: never renumber.
    enum class ValueType { Int = 0, Float = 1, Text = 2 };

    void loadMirror();
    // Whether this connection's own checkpoints (flush, closing) sync the files.
    void syncing(bool on);
    template <class T>
    void write(std::string_view key, ValueType type, const T& value);

    const std::filesystem::path file;
    SqliteConnection db;
    MemoryPreferenceStore mirror;  // what the file holds, for reads
    // Prepared once for the life of the store.
    SqliteStatement upsertValue;
    SqliteStatement deleteRow;
    bool lost = false;
    bool refusing = false;
    int groupDepth = 0;
    bool groupOpen = false;  // the outermost group's transaction began
    // Declared last, so it stops before the statements and the connection close.
    WalCheckpointer checkpointer;
};

}  // namespace mg
