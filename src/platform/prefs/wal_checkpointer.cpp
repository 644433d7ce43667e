#include "platform/prefs/wal_checkpointer.hpp"

#include <sqlite3.h>

#include <iostream>
#include <optional>

#include "platform/prefs/sqlite_connection.hpp"
#include "platform/prefs/sqlite_error.hpp"

namespace mg {

namespace {

// True when every frame of the log is now in the database file.
bool checkpointAll(sqlite3* db) {
    int logFrames = 0;
    int copiedFrames = 0;
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                               &copiedFrames);
    return code == SQLITE_OK && copiedFrames == logFrames;
}

// Opened on the store's thread, before its first write: a connection finds the log only
// once it has read the database, and that first read, made later amid a burst of writes,
// would hold the log so that no checkpoint could let it start afresh.
std::optional<SqliteConnection> openForCheckpoints(const std::filesystem::path& file) {
    try {
        SqliteConnection db(file, SqliteConnection::Mode::ExistingOnly);
        db.execute("PRAGMA schema_version");
        return db;
    } catch (const SqliteError& error) {
        // Writes stay safe in the log; it is copied back on pause and when the store closes.
        std::cerr << "marrowgate: preference store: background checkpoints are off: "
                  << error.what() << '\n';
        return std::nullopt;
    }
}

}  // namespace

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file, Policy schedule)
    : policy(schedule), db(openForCheckpoints(file)), worker([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

int WalCheckpointer::onCommit(void* checkpointer, sqlite3* db, const char*, int walPages) {
    auto& self = *static_cast<WalCheckpointer*>(checkpointer);
    self.commits.fetch_add(1, std::memory_order_relaxed);
    // Passive: while the thread checkpoints, it gives up at once, and the next commit
    // tries again.
    if (walPages >= self.policy.logLimitPages && checkpointAll(db)) {
        self.writerCopies.fetch_add(1, std::memory_order_relaxed);
    }
    return SQLITE_OK;
}

void WalCheckpointer::run() {
    if (!db) return;
    std::uint64_t copiedUpTo = 0;
    std::uint64_t writerCopiesSeen = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait_for(lock, policy.period, [this] { return stopping; });
        if (stopping) return;
        const std::uint64_t seen = commits.load(std::memory_order_relaxed);
        if (seen == copiedUpTo) continue;
        // A burst is under way: the writer keeps the log short, and syncing its file now
        // would hold up the writes that fall on pages the sync is writing out.
        const std::uint64_t writerCopied = writerCopies.load(std::memory_order_relaxed);
        if (writerCopied != writerCopiesSeen) {
            writerCopiesSeen = writerCopied;
            continue;
        }
        lock.unlock();
        // A partial checkpoint (a reader held some frames) leaves copiedUpTo alone, so the
        // next period tries again.
        if (checkpointAll(db->handle())) copiedUpTo = seen;
        lock.lock();
    }
}

}  // namespace mg
