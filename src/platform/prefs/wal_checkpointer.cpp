#include "platform/prefs/wal_checkpointer.hpp"

#include <sqlite3.h>

#include <iostream>
#include <optional>
#include <utility>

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

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file, Policy policy)
    : file(std::move(file)), policy(policy), worker([this] { run(); }) {}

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
    // Busy, and so at once, while the thread checkpoints: the next commit tries again.
    if (walPages >= self.policy.logLimitPages) checkpointAll(db);
    return SQLITE_OK;
}

void WalCheckpointer::run() {
    std::optional<SqliteConnection> db;
    try {
        db.emplace(file, SqliteConnection::Mode::ExistingOnly);
        // A connection finds the log only once it has read the database; until then a
        // checkpoint through it would copy nothing.
        db->execute("PRAGMA schema_version");
    } catch (const SqliteError& error) {
        // Writes stay safe in the log; it is copied back on pause and when the store closes.
        std::cerr << "Preference store: background checkpoints are off: " << error.what() << '\n';
        return;
    }
    std::uint64_t copiedUpTo = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait_for(lock, policy.period, [this] { return stopping; });
        if (stopping) return;
        const std::uint64_t seen = commits.load(std::memory_order_relaxed);
        if (seen == copiedUpTo) continue;
        lock.unlock();
        // A partial checkpoint (a reader held some frames) leaves copiedUpTo alone, so the
        // next period tries again.
        if (checkpointAll(db->handle())) copiedUpTo = seen;
        lock.lock();
    }
}

}  // namespace mg
