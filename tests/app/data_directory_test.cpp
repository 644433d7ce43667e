/*
 * Checks where the game puts its data and cache, and the modes of the folders it creates. The path
 * tests rewrite HOME and the XDG variables of this very process, so they do it through a guard
 * object that restores them when its scope ends. The folder test works on real directories under
 * the temporary folder and compares their permission bits.
 */
#include "app/data_directory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mg {
namespace {

namespace fs = std::filesystem;

// Sets the variables for one test and puts back what was there.
class Environment {
public:
    void set(const char* name, const char* value) {
        // getenv points into the environment itself, so the value is copied into saved before
        // setenv or unsetenv can change it.
        const char* was = std::getenv(name);
        saved.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        // Undone newest first, so a name set twice ends with its first value: set to a and then b,
        // it goes back to a, then to what it was before the test.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    // An empty optional records a variable that was not set, which differs from one set to an
    // empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(DataDirectory, XdgFoldersAreTakenOnlyWhenAbsolute) {
    struct Case {
        const char* xdgValue;
        const char* data;
        const char* cache;
    };
    // Only the absolute value is used, with the game's folder added. A relative, empty or unset
    // one falls back to the folders under HOME.
    const Case cases[] = {
        {"/srv/xdg", "/srv/xdg/marrowgate", "/srv/xdg/marrowgate"},
        {"relative/xdg", "/home/p/.local/share/marrowgate", "/home/p/.cache/marrowgate"},
        {"", "/home/p/.local/share/marrowgate", "/home/p/.cache/marrowgate"},
        {nullptr, "/home/p/.local/share/marrowgate", "/home/p/.cache/marrowgate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgValue ? c.xdgValue : "(unset)");
        // Made anew in each round, so every case starts from the original environment.
        Environment environment;
        environment.set("HOME", "/home/p");
        environment.set("XDG_DATA_HOME", c.xdgValue);
        environment.set("XDG_CACHE_HOME", c.xdgValue);
        EXPECT_EQ(dataDirectoryPath({}), fs::path(c.data));
        EXPECT_EQ(cacheDirectoryPath(), fs::path(c.cache));
        // A directory given by the caller wins over the variables and is returned as it is, with
        // no game folder added.
        EXPECT_EQ(dataDirectoryPath("/given"), fs::path("/given"));
    }
    // With neither HOME nor an absolute XDG path the two differ: the data directory is an error,
    // the cache directory merely an empty path.
    Environment homeless;
    homeless.set("HOME", nullptr);
    homeless.set("XDG_DATA_HOME", "relative");
    homeless.set("XDG_CACHE_HOME", nullptr);
    EXPECT_THROW(dataDirectoryPath({}), std::runtime_error);
    EXPECT_EQ(cacheDirectoryPath(), fs::path());
}

// Every folder the game makes on the way is the user's alone; one already there keeps its
// mode.
TEST(DataDirectory, CreatedFoldersAreTheUsersAlone) {
    const fs::path root = fs::temp_directory_path() / ("mg-data-dir-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // Mode 0755, set explicitly so that the umask does not decide whether the last check finds
    // others_read.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    const fs::path dir = prepareDataDirectory(root / "share" / "marrowgate");
    EXPECT_TRUE(fs::is_directory(dir));
    for (const fs::path& made : {root / "share", root / "share" / "marrowgate"})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    EXPECT_NE(fs::status(root).permissions() & fs::perms::others_read, fs::perms::none);
    fs::remove_all(root);
}

}  // namespace
}  // namespace mg
