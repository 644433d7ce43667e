#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/prefs/raw_database.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/prefs/temp_dir.hpp"

namespace mg {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Write number i of the writer: a key of its own, of one of the three types, then the hot
// key "counter" that every write overwrites, as a slider drag does.
void writeNumbered(PreferenceStore& store, int i) {
    const std::string suffix = std::to_string(i);
    switch (i % 3) {
        case 0:
            store.setInt("int-" + suffix, i);
            break;
        case 1:
            store.setFloat("float-" + suffix, static_cast<float>(i) * 0.5f);
            break;
        case 2:
            store.setText("text-" + suffix, "值'" + suffix);
            break;
    }
    store.setInt("counter", i);
}

bool holdsNumbered(const PreferenceStore& store, int i) {
    const std::string suffix = std::to_string(i);
    switch (i % 3) {
        case 0:
            return store.getInt("int-" + suffix) == i;
        case 1:
            return store.getFloat("float-" + suffix) == static_cast<float>(i) * 0.5f;
        default:
            return store.getText("text-" + suffix) == "值'" + suffix;
    }
}

// A trade: the balance charged and the goods given, in one group of writes.
void tradeNumbered(PreferenceStore& store, int i) {
    store.beginGroup();
    store.setInt("charged", i);
    store.setText("given", std::to_string(i));
    store.endGroup();
    store.setInt("counter", i);
}

using NumberedWrite = void (*)(PreferenceStore&, int);

// The child: writes from first on and reports each number down the pipe once its writes
// have returned. Background checkpoints come every few milliseconds and the log's
// limit is short, so that the kill can land inside either kind of checkpoint, or in the
// write that starts the log afresh, as well as inside a plain write.
[[noreturn]] void writeUntilKilled(const fs::path& file, NumberedWrite writeOne, int first,
                                   int reportTo) {
    SqlitePreferenceStore store(file, {.period = 3ms, .logLimitPages = 64});
    for (int i = first; i < first + 1'000'000; ++i) {
        writeOne(store, i);
        if (write(reportTo, &i, sizeof i) != sizeof i) _exit(1);
    }
    _exit(0);
}

bool readNumber(int from, int& number) {
    auto* bytes = reinterpret_cast<char*>(&number);
    size_t got = 0;
    while (got < sizeof number) {
        const ssize_t n = read(from, bytes + got, sizeof number - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// Runs a writer from first on, kills it once it has reported killAfter writes, and returns
// every number it reported, the ones still in the pipe included.
std::vector<int> killWriterMidway(const fs::path& file, int first, size_t killAfter,
                                  NumberedWrite writeOne = writeNumbered) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        writeUntilKilled(file, writeOne, first, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::vector<int> reported;
    int number = 0;
    while (reported.size() < killAfter && readNumber(pipeEnds[0], number)) {
        reported.push_back(number);
    }
    kill(child, SIGKILL);
    while (readNumber(pipeEnds[0], number)) reported.push_back(number);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended early";
    return reported;
}

TEST(SqliteStoreCrash, KilledWriterLosesNoReturnedWriteAndLeavesAHealthyFile) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    std::vector<int> returned;
    int next = 0;
    // Each round kills a writer at another point, on the file the last one left behind.
    for (const size_t killAfter : {700u, 2500u, 4100u, 1300u}) {
        SCOPED_TRACE(killAfter);
        const std::vector<int> reported = killWriterMidway(file, next, killAfter);
        ASSERT_GE(reported.size(), killAfter);
        returned.insert(returned.end(), reported.begin(), reported.end());
        next = reported.back() + 1;

        EXPECT_EQ(RawDatabase(file).query("PRAGMA integrity_check"), "ok");
        SqlitePreferenceStore store(file);
        // The write after the last reported one may have returned unreported.
        const int counter = store.getInt("counter");
        EXPECT_TRUE(counter == reported.back() || counter == reported.back() + 1) << counter;
        int missing = 0;
        for (const int i : returned) missing += holdsNumbered(store, i) ? 0 : 1;
        EXPECT_EQ(missing, 0) << "of " << returned.size() << " returned writes";
    }
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

TEST(SqliteStoreCrash, KilledWriterKeepsAGroupWholeOrNotAtAll) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    int next = 0;
    for (const size_t killAfter : {900u, 3100u, 1700u, 2300u, 600u, 4000u}) {
        SCOPED_TRACE(killAfter);
        const std::vector<int> reported = killWriterMidway(file, next, killAfter, tradeNumbered);
        ASSERT_GE(reported.size(), killAfter);
        next = reported.back() + 1;

        SqlitePreferenceStore store(file);
        const int charged = store.getInt("charged");
        EXPECT_EQ(store.getText("given"), std::to_string(charged));
        // The trade after the last reported one may have been made unreported.
        EXPECT_TRUE(charged == reported.back() || charged == reported.back() + 1) << charged;
    }
}

}  // namespace
}  // namespace mg
