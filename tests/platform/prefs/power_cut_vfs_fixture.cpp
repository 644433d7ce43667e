/*
 * Registers a file system with SQLite that passes each call on to the real one and logs the
 * writes, truncations, syncs and deletions done in one folder, then rebuilds from that log what a
 * power cut could have left. The constructor makes it SQLite's default, so a database opened
 * afterwards, without naming a file system, is recorded. Connections may log from several threads,
 * hence the mutex round the log. A replay works on the log alone: what was synced before the cut
 * is kept, and chance decides what became of the rest.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "platform/prefs/power_cut_vfs.hpp"

namespace mg {

namespace {

// The callbacks below are plain C functions, so they reach the recorder through this pointer. One
// recorder may live at a time: a second would take the recording file system for the system's own.
PowerCutRecorder* recorder = nullptr;  // the one installed
sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs recordingVfs;

// A file of the recording file system: the real one right behind it.
struct RecordedFile {
    // Has to stay the first member: SQLite knows only this part, and the casts below get from its
    // address to the whole.
    sqlite3_file base;
    sqlite3_file* real;
    std::string name;  // within the folder; empty for a file not watched
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<RecordedFile*>(file)->real;
}

// For a truncation the offset carries the new size; a sync uses neither offset nor bytes.
void note(sqlite3_file* file, PowerCutRecorder::Event::Kind kind, std::int64_t offset,
          std::string bytes = {}) {
    const auto* recorded = reinterpret_cast<RecordedFile*>(file);
    if (recorder && !recorded->name.empty())
        recorder->record({kind, recorded->name, offset, std::move(bytes)});
}

int closeFile(sqlite3_file* file) {
    auto* recorded = reinterpret_cast<RecordedFile*>(file);
    const int code =
        recorded->real->pMethods ? recorded->real->pMethods->xClose(recorded->real) : SQLITE_OK;
    // SQLite releases the file's memory without running destructors, so the string built in
    // openFile is ended by hand here.
    recorded->name.~basic_string();
    return code;
}
int readFile(sqlite3_file* f, void* out, int amount, sqlite3_int64 at) {
    return real(f)->pMethods->xRead(real(f), out, amount, at);
}
int writeFile(sqlite3_file* f, const void* bytes, int amount, sqlite3_int64 at) {
    // The real file goes first and only a success is logged, so the log never holds a change the
    // real file refused. The bytes are copied, because the buffer belongs to SQLite.
    const int code = real(f)->pMethods->xWrite(real(f), bytes, amount, at);
    if (code == SQLITE_OK)
        note(f, PowerCutRecorder::Event::Kind::Write, at,
             std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(amount)));
    return code;
}
int truncateFile(sqlite3_file* f, sqlite3_int64 size) {
    const int code = real(f)->pMethods->xTruncate(real(f), size);
    if (code == SQLITE_OK) note(f, PowerCutRecorder::Event::Kind::Truncate, size);
    return code;
}
int syncFile(sqlite3_file* f, int flags) {
    const int code = real(f)->pMethods->xSync(real(f), flags);
    if (code == SQLITE_OK) note(f, PowerCutRecorder::Event::Kind::Sync, 0);
    return code;
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int lockFile(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int unlockFile(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int checkReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* argument) {
    return real(f)->pMethods->xFileControl(real(f), op, argument);
}
int sectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
// A disk that promises nothing beyond what a sync makes durable.
int deviceCharacteristics(sqlite3_file*) {
    // The real disk's answer is not passed on: flags such as atomic writes or safe appends would
    // let SQLite leave out precautions.
    return 0;
}
int shmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, pageSize, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int shmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
// No memory-mapped reads: every read goes through xRead.
int fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer tells SQLite that no mapping is available, and it falls back to
    // xRead.
    return SQLITE_OK;
}
int unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 of the table: the shared memory calls, which write-ahead logging needs, came with
// version 2, and fetch and unfetch with version 3.
const sqlite3_io_methods RecordedMethods = {3,
                                            closeFile,
                                            readFile,
                                            writeFile,
                                            truncateFile,
                                            syncFile,
                                            fileSize,
                                            lockFile,
                                            unlockFile,
                                            checkReservedLock,
                                            fileControl,
                                            sectorSize,
                                            deviceCharacteristics,
                                            shmMap,
                                            shmLock,
                                            shmBarrier,
                                            shmUnmap,
                                            fetch,
                                            unfetch};

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* recorded = reinterpret_cast<RecordedFile*>(file);
    // SQLite allocates szOsFile bytes for each file; the constructor asks for enough to hold this
    // struct and the real file right after it.
    recorded->real = reinterpret_cast<sqlite3_file*>(recorded + 1);
    new (&recorded->name) std::string();
    const int code = systemVfs->xOpen(systemVfs, name, recorded->real, flags, outFlags);
    // Set even when the real open failed: SQLite then still calls xClose, which ends the name.
    // closeFile checks the real file's methods for that case.
    recorded->base.pMethods = &RecordedMethods;
    // SQLite opens temporary files with a null name; those stay unwatched.
    if (code == SQLITE_OK && name && recorder && recorder->watches(name))
        recorded->name = std::filesystem::path(name).filename().string();
    return code;
}

// A deleted file (the rollback journal of the first write, a log at closing) counts as gone
// from the moment it goes.
int deleteFile(sqlite3_vfs*, const char* name, int syncDirectory) {
    const int code = systemVfs->xDelete(systemVfs, name, syncDirectory);
    if (code == SQLITE_OK && recorder && recorder->watches(name))
        recorder->record({PowerCutRecorder::Event::Kind::Delete,
                          std::filesystem::path(name).filename().string(),
                          0,
                          {}});
    return code;
}

}  // namespace

PowerCutRecorder::PowerCutRecorder(std::filesystem::path watched) : folder(std::move(watched)) {
    systemVfs = sqlite3_vfs_find(nullptr);
    // Starting from a copy keeps the system's own functions for all that is not replaced below,
    // such as checking access or making full paths.
    recordingVfs = *systemVfs;
    recordingVfs.zName = "power-cut-recorder";
    recordingVfs.szOsFile = static_cast<int>(sizeof(RecordedFile)) + systemVfs->szOsFile;
    recordingVfs.xOpen = openFile;
    recordingVfs.xDelete = deleteFile;
    // Set before registering, so that no file can be opened through the recording file system
    // without a recorder.
    recorder = this;
    sqlite3_vfs_register(&recordingVfs, 1);
}

// Puts the system's file system back as the default, so that databases opened later are not
// recorded.
PowerCutRecorder::~PowerCutRecorder() {
    sqlite3_vfs_unregister(&recordingVfs);
    sqlite3_vfs_register(systemVfs, 1);
    recorder = nullptr;
}

// Paths are compared as spelled, without asking the disk, so the folder must be given in the form
// in which SQLite passes its file names. Files in subfolders do not count.
bool PowerCutRecorder::watches(const std::string& path) const {
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    // The log's index is rebuilt after a cut: only the database and its log count.
    return file.parent_path() == folder && !name.ends_with("-shm");
}

void PowerCutRecorder::record(Event event) {
    const std::lock_guard lock(mutex);
    log.push_back(std::move(event));
}

std::size_t PowerCutRecorder::events() const {
    const std::lock_guard lock(mutex);
    return log.size();
}

namespace {

constexpr std::int64_t Block = 4096;
constexpr std::int64_t Sector = 512;

void put(std::string& image, std::int64_t at, std::string_view bytes) {
    const auto end = static_cast<std::size_t>(at) + bytes.size();
    // A gap before the bytes fills with zeros: a block landing at 4096 in an empty image gives
    // 4096 zeros first.
    if (image.size() < end) image.resize(end, '\0');
    std::memcpy(image.data() + at, bytes.data(), bytes.size());
}

// What an unsynced write left of itself: each 4 KiB block it touches landed, or not, or torn
// after some of its 512-byte sectors.
void landUnsynced(std::string& image, const PowerCutRecorder::Event& event, std::mt19937& draw) {
    std::uniform_int_distribution<int> fate(0, 2);  // 0: lost, 1: whole, 2: torn
    const std::int64_t end = event.offset + static_cast<std::int64_t>(event.bytes.size());
    for (std::int64_t from = event.offset; from < end;) {
        // Ends the piece at the next block boundary or the end of the write. A write of 5000 bytes
        // at 4000 falls into 4000 to 4096, 4096 to 8192 and 8192 to 9000, each with its own fate.
        const std::int64_t blockEnd = std::min(end, (from / Block + 1) * Block);
        std::int64_t upTo = blockEnd;
        const int chosen = fate(draw);
        if (chosen == 0) upTo = from;
        if (chosen == 2) {
            // Rounded up, so a last part of a sector counts: 808 bytes make 2 sectors. Drawing 1
            // keeps 512 bytes, and drawing 2 is held to the 808 by the min; 0 keeps nothing.
            const std::int64_t sectors = (blockEnd - from + Sector - 1) / Sector;
            upTo = std::min(blockEnd, from + Sector * std::uniform_int_distribution<std::int64_t>(
                                                          0, sectors)(draw));
        }
        // A lost piece must not reach put, which would lengthen the image up to its offset even
        // for no bytes.
        if (upTo > from)
            put(image, from,
                std::string_view(event.bytes)
                    .substr(static_cast<std::size_t>(from - event.offset),
                            static_cast<std::size_t>(upTo - from)));
        from = blockEnd;
    }
}

}  // namespace

// The first cutAt events happened, the rest did not. The same log and the same state of draw give
// the same files, since the maps go through the names in a fixed order.
void PowerCutRecorder::replayCut(std::size_t cutAt, std::mt19937& draw,
                                 const std::filesystem::path& into) const {
    const std::lock_guard lock(mutex);
    cutAt = std::min(cutAt, log.size());
    // Per file: the image at its last sync before the cut, and the events since.
    std::map<std::string, std::string> current;
    std::map<std::string, std::string> synced;
    // These point into the log, which must not grow meanwhile; the lock held throughout sees to
    // that.
    std::map<std::string, std::vector<const Event*>> since;
    for (std::size_t i = 0; i < cutAt; ++i) {
        const Event& event = log[i];
        std::string& image = current[event.file];
        switch (event.kind) {
            case Event::Kind::Write:
                put(image, event.offset, event.bytes);
                since[event.file].push_back(&event);
                break;
            case Event::Kind::Truncate:
                image.resize(static_cast<std::size_t>(event.offset));
                since[event.file].push_back(&event);
                break;
            case Event::Kind::Sync:
                // A sync settles its own file only: other files keep their pending events.
                synced[event.file] = image;
                since[event.file].clear();
                break;
            case Event::Kind::Delete:
                // This ends the string that image refers to, so nothing after it may use image. A
                // file made again under the same name starts empty, with nothing synced.
                current.erase(event.file);
                synced.erase(event.file);
                since.erase(event.file);
                break;
        }
    }
    // Whatever the target folder held is deleted, so that nothing of an earlier cut mixes with
    // this one.
    std::filesystem::remove_all(into);
    std::filesystem::create_directories(into);
    std::bernoulli_distribution lands(0.5);
    for (const auto& [name, ignored] : current) {
        // A file never synced starts from an empty image. Its pending events follow in their
        // order, each drawn separately, so a later write can land where an earlier one was lost.
        std::string image = synced[name];
        for (const Event* event : since[name]) {
            if (event->kind == Event::Kind::Truncate) {
                // A truncation lands whole or not at all. When earlier writes were lost it can
                // also lengthen the image, with zeros.
                if (lands(draw)) image.resize(static_cast<std::size_t>(event->offset));
                continue;
            }
            landUnsynced(image, *event, draw);
        }
        std::ofstream(into / name, std::ios::binary) << image;
    }
}

}  // namespace mg
