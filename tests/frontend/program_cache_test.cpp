/*
 * Checks that program binaries are kept on disk and handed back only for the key they were stored
 * under. A key is made from the driver and both shader sources; store writes a file for it, and
 * find reads that file and rejects it unless it is whole and belongs to the key. The tests also
 * rewrite the files behind the cache's back, through fileFor, to see that damage counts as a miss.
 */
#include "frontend/render/program_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mg {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with it.
class ProgramCacheFiles : public ::testing::Test {
protected:
    // The members still exist while the destructor's body runs, so folder can be used here;
    // removing a folder that was never made is no error.
    ~ProgramCacheFiles() override { fs::remove_all(folder); }

    std::vector<std::uint8_t> bytesOf(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole content. The temporary stream closes at the end of the statement, so the
    // file is complete before the next find.
    void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // Process id and test name keep tests running side by side apart. It has to be declared before
    // cache, whose initialiser uses it.
    const fs::path folder = fs::temp_directory_path() /
                            ("marrowgate_programs_" + std::to_string(::getpid()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const ProgramCache cache{folder / "programs"};
    const ProgramBinary binary{0x1234, {1, 2, 3, 4, 5}};
};

TEST_F(ProgramCacheFiles, AStoredBinaryIsFoundUnderItsKeyOnly) {
    const std::string key = ProgramCache::keyFor("driver 1", "vertex", "fragment");
    // The programs folder does not exist yet at this point, and that has to count as a plain miss.
    EXPECT_FALSE(cache.find(key));
    cache.store(key, binary);
    const auto found = cache.find(key);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->format, binary.format);
    EXPECT_EQ(found->bytes, binary.bytes);
    // Another driver, or other sources, is another key.
    EXPECT_FALSE(cache.find(ProgramCache::keyFor("driver 2", "vertex", "fragment")));
    EXPECT_FALSE(cache.find(ProgramCache::keyFor("driver 1", "vertex", "fragment 2")));
    // Nothing but the kept file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "programs"), {}), 1);
}

// A file under a key's name that holds another key (a hash that met another), or that was
// cut short or grew, is not handed out; storing again mends it.
TEST_F(ProgramCacheFiles, AFileThatIsNotWholeOrNotTheKeysIsNotUsed) {
    const std::string key = ProgramCache::keyFor("driver", "vertex", "fragment");
    const std::string other = ProgramCache::keyFor("driver", "vertex", "fragment!");
    // Gives a file that is whole in itself but made for another key; copied under this key's name,
    // it stands in for two keys with the same hash.
    cache.store(other, binary);
    const auto otherFile = bytesOf(cache.fileFor(other));
    cache.store(key, binary);
    const auto whole = bytesOf(cache.fileFor(key));
    // One byte short, half the file, and three bytes. Together with the other key's file, one byte
    // too many and an empty file, that makes six damaged versions.
    const auto cuts = {whole.size() - 1, whole.size() / 2, std::size_t{3}};
    auto longer = whole;
    longer.push_back(0);
    std::vector<std::vector<std::uint8_t>> damaged = {otherFile, longer, {}};
    for (const std::size_t cut : cuts)
        damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        writeBytes(cache.fileFor(key), bytes);
        EXPECT_FALSE(cache.find(key));
    }
    // The last damaged version is still on disk here, so store has to replace a bad file and not
    // keep it because the name is taken.
    cache.store(key, binary);
    EXPECT_TRUE(cache.find(key));
}

TEST_F(ProgramCacheFiles, ACacheWithoutAFolderKeepsNothing) {
    const ProgramCache none{fs::path{}};
    const std::string key = ProgramCache::keyFor("driver", "vertex", "fragment");
    // Storing first shows that the miss below holds even for a key that was just stored.
    none.store(key, binary);
    EXPECT_FALSE(none.keeps());
    EXPECT_FALSE(none.find(key));
}

}  // namespace
}  // namespace mg
