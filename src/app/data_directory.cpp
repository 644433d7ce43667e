/*
 * Resolves the game's per-user folders from the environment and prepares the data folder. The
 * data, cache and config paths share xdgFolder and are computed without touching the disk.
 * prepareDataDirectory then creates its folder through createPrivateDirectories and turns an error
 * code into an exception.
 */
#include "app/data_directory.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace mg {

namespace fs = std::filesystem;

namespace {

// $VARIABLE/marrowgate when the variable holds an absolute path; a relative one is
// ignored, as the XDG base directory rules ask, and the folder under HOME stands instead.
fs::path xdgFolder(const char* variable, const char* underHome) {
    if (const char* xdg = std::getenv(variable); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "marrowgate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / underHome / "marrowgate";
    return {};
}

}  // namespace

fs::path dataDirectoryPath(const fs::path& requested) {
    if (!requested.empty()) return requested;
    fs::path dir = xdgFolder("XDG_DATA_HOME", ".local/share");
    if (dir.empty()) throw std::runtime_error("no data directory: set HOME or use --data-dir");
    return dir;
}

fs::path cacheDirectoryPath() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

fs::path configDirectoryPath() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

void createPrivateDirectories(const fs::path& dir, std::error_code& error) {
    fs::path at;
    for (const fs::path& part : dir) {
        // Parents come before children: /a/b is tried as /, then /a, then /a/b.
        at /= part;
        // False without an error means the folder was already there, so only a folder made here
        // has its mode replaced.
        if (fs::create_directory(at, error))
            fs::permissions(at, fs::perms::owner_all, fs::perm_options::replace, error);
        // Stops at the first failure, before the next call could overwrite the error the caller
        // reads.
        if (error) return;
    }
}

fs::path prepareDataDirectory(const fs::path& requested) {
    fs::path dir = dataDirectoryPath(requested);
    std::error_code error;
    createPrivateDirectories(dir, error);
    if (error || !fs::is_directory(dir))
        throw std::runtime_error("cannot use data directory " + dir.string() + ": " +
                                 (error ? error.message() : "not a directory"));
    return dir;
}

}  // namespace mg
