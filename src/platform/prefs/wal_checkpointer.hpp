#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/prefs/sqlite_connection.hpp"

struct sqlite3;

namespace mg {

// Copies a database's write-ahead log back into the database file on a thread of its own,
// with a connection of its own, so that a write on the frame never waits on the disk. It
// looks once a period and works only when a commit has come since its last complete
// checkpoint. Its checkpoints are passive (they never wait for, nor hold up, a writer) and
// synced: the log is on the disk before it is copied back, and the database file before
// the log may start afresh. A slider drag's log is copied back long before its limit.
//
// SQLite starts the log afresh only at a write that finds every frame copied back, which a
// burst of writes never leaves a synced checkpoint of a few milliseconds time to do: the
// log would grow without bound. So once the log reaches logLimitPages, the writing
// connection copies it back itself, passive (the log holds a few distinct pages, so this
// takes little), and its next write starts the log afresh. The log's
// file then keeps its size from one run of the log to the next, and a write into it no
// longer waits for the file system to grow it. While the writer keeps copying the log
// back, the thread leaves the files alone, as its sync would hold up the writes that land
// on the pages it writes out; it syncs again a period after the burst.
class WalCheckpointer {
public:
    struct Policy {
        std::chrono::milliseconds period{2000};
        // The longest the log grows, in pages of the database (2 KiB): the writer's own
        // checkpoint starts here. A drag at 120 changes a second adds some 500 a period.
        int logLimitPages = 1000;
    };

    WalCheckpointer(const std::filesystem::path& file, Policy schedule);
    ~WalCheckpointer();  // stops the thread and waits for it
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Install as the writing connection's WAL hook (sqlite3_wal_hook) with the checkpointer
    // as its argument. Taking the hook also switches off SQLite's automatic checkpoint,
    // which would run inside the write that crosses its threshold; the writer's own
    // checkpoint at logLimitPages takes its place.
    static int onCommit(void* checkpointer, sqlite3* db, const char* schema, int walPages);

private:
    void run();

    const Policy policy;
    std::optional<SqliteConnection> db;  // the thread's, once it runs
    std::atomic<std::uint64_t> commits{0};
    std::atomic<std::uint64_t> writerCopies{0};  // complete checkpoints of the writer's own
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;  // guarded by mutex
    std::thread worker;     // last: it starts once every field above is ready
};

}  // namespace mg
