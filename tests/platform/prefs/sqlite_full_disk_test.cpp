#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/prefs/temp_dir.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// No file of this process may grow past its size now, as on a disk with no room left;
// undone when the object goes.
class DiskFull {
public:
    explicit DiskFull(const fs::path& dir) {
        getrlimit(RLIMIT_FSIZE, &before);
        previousSignal = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        rlim_t largest = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            largest = std::max<rlim_t>(largest, fs::file_size(entry.path()));
        rlimit full = before;
        full.rlim_cur = largest;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previousSignal);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit before{};
    sighandler_t previousSignal = SIG_DFL;
};

// A write the disk has no room for says so: the store reports lost writes, the game goes on
// reading what it wrote, and after a restart the value is gone, as the notice tells.
TEST(SqliteStoreFullDisk, AWriteWithoutRoomIsReportedAndReadsBackUntilARestart) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    const std::string large(std::size_t{256} * 1024, 'x');
    {
        SqlitePreferenceStore store(file);
        store.setInt("gold", 40);
        EXPECT_FALSE(store.writesLost());
        {
            DiskFull full(dir.path());
            store.setText("save", large);
        }
        EXPECT_TRUE(store.writesLost());
        EXPECT_EQ(store.getText("save"), large);
        EXPECT_EQ(store.getInt("gold"), 40);
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_FALSE(reopened.hasKey("save"));
    EXPECT_EQ(reopened.getInt("gold"), 40);
    EXPECT_FALSE(reopened.writesLost());
}

// The QA switch refuses writes the same way.
TEST(SqliteStoreFullDisk, RefusedWritesAreLostWrites) {
    TempDir dir;
    SqlitePreferenceStore store(dir.path() / "prefs.sqlite3");
    store.refuseWrites();
    store.setInt("gold", 7);
    EXPECT_TRUE(store.writesLost());
    EXPECT_EQ(store.getInt("gold"), 7);
}

}  // namespace
}  // namespace mg
