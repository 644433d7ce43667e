#include "app/data_directory.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace mg {

namespace fs = std::filesystem;

fs::path dataDirectoryPath(const fs::path& requested) {
    if (!requested.empty()) return requested;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "marrowgate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/marrowgate";
    throw std::runtime_error("no data directory: set HOME or use --data-dir");
}

fs::path prepareDataDirectory(const fs::path& requested) {
    fs::path dir = dataDirectoryPath(requested);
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
    const fs::path executableDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Installed: the binary in PREFIX/bin and the assets in PREFIX/share/marrowgate, for
    // whatever prefix the install was given.
    if (!error) {
        const fs::path besideBinary = executableDir / MG_INSTALLED_ASSETS_FROM_BINARY;
        if (fs::exists(besideBinary / "settings.toml")) return besideBinary.lexically_normal();
    }
    // In the source tree: the first "assets" folder above the build's binary.
    fs::path at = executableDir;
    for (; !error && !at.empty(); at = at.parent_path()) {
        if (fs::exists(at / "assets" / "settings.toml")) return at / "assets";
        if (at == at.root_path()) break;
    }
    // A binary copied away from its install: the assets under the configured prefix.
    if (fs::exists(fs::path(MG_INSTALLED_ASSETS) / "settings.toml")) return MG_INSTALLED_ASSETS;
    throw std::runtime_error("cannot find the assets folder; set MARROWGATE_ASSETS");
}

}  // namespace mg
