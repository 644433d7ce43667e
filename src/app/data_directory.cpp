#include "app/data_directory.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace mg {

namespace fs = std::filesystem;

fs::path prepareDataDirectory(const fs::path& requested) {
    fs::path dir = requested;
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dir = fs::path(xdg) / "marrowgate";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = fs::path(home) / ".local/share/marrowgate";
        else
            throw std::runtime_error("no data directory: set HOME or use --data-dir");
    }
    std::error_code error;
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir))
        throw std::runtime_error("cannot use data directory " + dir.string() + ": " +
                                 (error ? error.message() : "not a directory"));
    return dir;
}

fs::path findAssetsDirectory() {
    if (const char* env = std::getenv("MARROWGATE_ASSETS"); env && *env) return env;
    std::error_code error;
    fs::path at = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (; !error && !at.empty(); at = at.parent_path()) {
        if (fs::exists(at / "assets" / "settings.toml")) return at / "assets";
        if (at == at.root_path()) break;
    }
    throw std::runtime_error("cannot find the assets folder; set MARROWGATE_ASSETS");
}

}  // namespace mg
