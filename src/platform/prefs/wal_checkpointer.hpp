#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace mg {

// Copies a database's write-ahead log back into the database file on a thread of its own,
// with a connection of its own, so that no write on the frame ever runs a checkpoint. It
// looks once a period and works only when a commit has come since its last complete
// checkpoint; a log that grows long wakes it early, so a burst of writes cannot swell the
// log without bound. Its checkpoints are passive: they never wait for, nor hold up, a
// writer.
class WalCheckpointer {
public:
    struct Policy {
        std::chrono::milliseconds period{2000};
        // SQLite's own automatic checkpoint starts at this length too.
        int longLogPages = 1000;
    };

    WalCheckpointer(std::filesystem::path file, Policy policy);
    ~WalCheckpointer();  // stops the thread and waits for it
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Install as the writing connection's WAL hook (sqlite3_wal_hook) with the checkpointer
    // as its argument. Taking the hook also switches off SQLite's automatic checkpoint,
    // which would otherwise run inside the write that crosses its threshold.
    static int onCommit(void* checkpointer, sqlite3* db, const char* schema, int walPages);

private:
    void run();

    const std::filesystem::path file;
    const Policy policy;
    std::atomic<std::uint64_t> commits{0};
    std::atomic<bool> logIsLong{false};
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;  // guarded by mutex
    std::thread worker;     // last: it starts once every field above is ready
};

}  // namespace mg
