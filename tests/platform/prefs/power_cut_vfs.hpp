#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace mg {

// A file system under SQLite that records every write, truncation and sync made to the
// files of one folder, so that a power cut can be replayed at any point afterwards: what
// was synced survives; every 4 KiB block written since may hold what it held at the sync,
// any later version, or a version torn at 512 bytes. Installed as SQLite's default while
// it lives; the writes still reach the real files.
class PowerCutRecorder {
public:
    explicit PowerCutRecorder(std::filesystem::path folder);
    ~PowerCutRecorder();
    PowerCutRecorder(const PowerCutRecorder&) = delete;
    PowerCutRecorder& operator=(const PowerCutRecorder&) = delete;

    // Events recorded so far.
    std::size_t events() const;
    // Writes into into (emptied first) the folder's files as a power cut just before event
    // cutAt could have left them, the unsynced writes chosen by draw.
    void replayCut(std::size_t cutAt, std::mt19937& draw, const std::filesystem::path& into) const;

    // For the file system's callbacks.
    struct Event {
        enum class Kind { Write, Truncate, Sync, Delete } kind;
        std::string file;         // the name within the folder
        std::int64_t offset = 0;  // where a write starts; a truncation's new size
        std::string bytes;        // what a write wrote
    };
    bool watches(const std::string& path) const;
    void record(Event event);

private:
    std::filesystem::path folder;
    mutable std::mutex mutex;
    std::vector<Event> log;
};

}  // namespace mg
