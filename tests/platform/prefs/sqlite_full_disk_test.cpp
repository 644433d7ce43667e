#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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

// A write the disk has no room for says so and loses nothing: the game goes on reading what
// it wrote, and once there is room again the next write saves it along with its own.
TEST(SqliteStoreFullDisk, AWriteWithoutRoomIsKeptAndSavedOnceThereIsRoom) {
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
        store.setInt("gold", 41);
        EXPECT_FALSE(store.writesLost());
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.getText("save"), large);
    EXPECT_EQ(reopened.getInt("gold"), 41);
    EXPECT_FALSE(reopened.writesLost());
}

// A group that fails leaves none of its writes on disk, and a restart before the disk
// takes writes again finds the store as it was before the group, never half of it.
TEST(SqliteStoreFullDisk, AFailedGroupLeavesNothingOfItOnDisk) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    {
        std::optional<SqlitePreferenceStore> store(std::in_place, file);
        store->setInt("gold", 500);
        DiskFull full(dir.path());
        store->beginGroup();
        store->setInt("gold", 0);
        store->setText("weapon", std::string(std::size_t{256} * 1024, 'w'));
        store->endGroup();
        EXPECT_TRUE(store->writesLost());
        EXPECT_EQ(store->getInt("gold"), 0);
        store->setInt("grenades", 3);  // still no room: kept in memory with the group
        EXPECT_TRUE(store->writesLost());
        store.reset();  // the game ends before there is room again
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("gold"), 500);
    EXPECT_FALSE(reopened.hasKey("weapon"));
    EXPECT_FALSE(reopened.hasKey("grenades"));
}

// The QA switch refuses writes the same way, and lifting it lets the next write save every
// change made meanwhile, deletions included.
TEST(SqliteStoreFullDisk, RefusedWritesAreKeptUntilWritesAreTakenAgain) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    {
        SqlitePreferenceStore store(file);
        store.setText("save", "record");
        store.refuseWrites();
        store.setInt("gold", 7);
        store.deleteKey("save");
        EXPECT_TRUE(store.writesLost());
        EXPECT_EQ(store.getInt("gold"), 7);
        store.refuseWrites(false);
        store.setInt("Death", 1);
        EXPECT_FALSE(store.writesLost());
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("gold"), 7);
    EXPECT_FALSE(reopened.hasKey("save"));
    EXPECT_EQ(reopened.getInt("Death"), 1);
}

// A store whose folder is deleted while the game runs notices at the next write: what the
// game changes stays in memory, and the store says its file is gone.
TEST(SqliteStoreFullDisk, AFolderTakenAwayIsNoticedAtTheNextWrite) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    SqlitePreferenceStore store(folder / "prefs.sqlite3");
    store.setInt("gold", 1);
    EXPECT_FALSE(store.fileTakenAway());
    fs::remove_all(folder);
    store.setInt("gold", 2);
    EXPECT_TRUE(store.fileTakenAway());
    EXPECT_TRUE(store.writesLost());
    EXPECT_EQ(store.getInt("gold"), 2);
}

}  // namespace
}  // namespace mg
