// Loaded into the game with LD_PRELOAD: counts the writes that reach the preference store's
// files (the database and its log) and fails the ones asked for, as a full disk or a failing
// one would, so that a test can fail every write point of a session in turn.
//   MG_FAIL_WRITES="FIRST COUNT ERRNO": writes FIRST to FIRST + COUNT - 1 (from 1) fail with
//   ERRNO (ENOSPC 28, EIO 5).
//   MG_WRITE_COUNT_FILE=PATH: the number of writes counted is written there at exit.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> counted{0};
long firstFailing = 0;
long failingCount = 0;
int failingErrno = 0;

// The store's database and log, not the log's index (mapped, not written) nor any other file.
bool isStoreFile(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0) return false;
    target[length] = '\0';
    const char* name = std::strrchr(target, '/');
    name = name ? name + 1 : target;
    return std::strcmp(name, "prefs.sqlite3") == 0 || std::strcmp(name, "prefs.sqlite3-wal") == 0;
}

// True when this write is to fail; errno is then set.
bool failsNow(int fd) {
    if (!isStoreFile(fd)) return false;
    const long number = counted.fetch_add(1) + 1;
    if (failingCount <= 0 || number < firstFailing || number >= firstFailing + failingCount)
        return false;
    errno = failingErrno;
    return true;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void readPlan() {
    const char* plan = std::getenv("MG_FAIL_WRITES");
    if (!plan) return;
    // Three numbers: the first failing write, how many fail, the errno they fail with.
    char* end = nullptr;
    const long first = std::strtol(plan, &end, 10);
    const long count = std::strtol(end, &end, 10);
    const long error = std::strtol(end, &end, 10);
    if (*end != '\0') return;
    firstFailing = first;
    failingCount = count;
    failingErrno = static_cast<int>(error);
}

__attribute__((destructor)) void reportCount() {
    if (const char* path = std::getenv("MG_WRITE_COUNT_FILE")) {
        if (FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%ld\n", counted.load());
            std::fclose(out);
        }
    }
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return failsNow(fd) ? -1 : real(fd, bytes, size);
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return failsNow(fd) ? -1 : real(fd, bytes, size, at);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return failsNow(fd) ? -1 : real(fd, bytes, size, at);
}

}  // extern "C"
