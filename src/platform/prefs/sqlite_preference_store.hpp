#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/prefs/sqlite_connection.hpp"
#include "platform/prefs/sqlite_statement.hpp"
#include "platform/prefs/store_file_identity.hpp"
#include "platform/prefs/wal_checkpointer.hpp"

namespace mg {

// The game's preference store: one SQLite file, one row per key holding its type and value.
// Every set is committed before it returns. Commits go to a write-ahead log (WAL, synchronous
// NORMAL: the log is synced at checkpoints, not at each commit), which keeps a write to a few
// microseconds while a killed process loses no write that returned and a power cut never
// damages the file. The log is copied back into the database, synced, by a background
// thread and by flush(); only a log that a burst of writes has grown to its limit is copied
// back by a write itself, so that the log's file stays within a few MB at any rate of writes.
//
// Reads come from a copy in memory, loaded when the store opens and kept in step by every
// write: this process is the file's only writer, and a frame may read a key every frame.
//
// A write that fails (a full disk, an I/O error, the file taken away) loses nothing: the
// value stays in memory, its key joins the unsaved ones, and the next write commits every
// unsaved key together with its own in one transaction, so that once the disk takes writes
// again the file holds the whole run's changes. A group's writes are one transaction too,
// so a failure never leaves part of a group on disk.
//
// A file that is not a database, a damaged one or one of another shape is moved aside (with
// its log) as "<file>.corrupt-<UTC time>", one line goes to stderr, every row that still
// reads is copied into a fresh store, and salvage() says what came back. A directory that
// cannot be created or a file that cannot be opened for writing throws std::runtime_error.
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
    std::vector<std::string> keys() const override;
    // Copies the log into the database file now, on the calling thread.
    void flush() override;
    bool writesLost() const override { return !unsaved.empty(); }
    bool fileTakenAway() const override { return takenAway; }
    std::optional<StoreSalvage> salvaged() const override { return salvage; }
    // One transaction for the group's writes, made at the outermost endGroup().
    void beginGroup() override;
    void endGroup() override;
    // While on, every write is refused as on a full disk: for QA, which cannot fill and free
    // a disk on cue (MARROWGATE_STORE_FULL=1, the script's "store full on|off").
    void refuseWrites(bool on = true) { refusing = on; }
    const std::filesystem::path& path() const { return file; }

private:
    // Stored in the file's "type" column: never renumber.
    enum class ValueType { Int = 0, Float = 1, Text = 2 };

    using KeySet = std::set<std::string, std::less<>>;

    void loadMirror();
    // The key's value in memory is new: to the file now, or with the group it belongs to.
    void changed(std::string_view key);
    // The key's row made what the memory holds (written, or deleted when absent). Throws.
    void writeRow(std::string_view key);
    // Refuses a write the file would not keep: refused for QA, or the file taken away.
    void checkWritable();
    // One transaction for these keys and every unsaved one; on failure they all stay unsaved.
    void commitTogether(const KeySet& keys);
    void rollBack();
    // Another try for the changes failed writes left behind (pausing, closing).
    void retryUnsaved();

    const std::filesystem::path file;
    std::optional<StoreSalvage> salvage;  // set by opening a damaged file; before db
    SqliteConnection db;
    MemoryPreferenceStore mirror;  // what the file holds, for reads
    // Prepared once for the life of the store.
    SqliteStatement upsertValue;
    SqliteStatement deleteRow;
    SqliteStatement beginWrite;
    SqliteStatement commitWrite;
    SqliteStatement rollBackWrite;
    StoreFileIdentity identity;  // the file this store opened, to notice it taken away
    KeySet unsaved;              // keys whose value in memory the file does not hold
    KeySet groupKeys;            // keys written in the open group
    bool refusing = false;
    bool takenAway = false;
    int groupDepth = 0;
    // Declared last, so it stops before the statements and the connection close.
    WalCheckpointer checkpointer;
};

}  // namespace mg
