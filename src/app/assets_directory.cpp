#include "app/assets_directory.hpp"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace mg {

namespace fs = std::filesystem;

namespace {

// What the game reads at start; each folder holds at least one file.
constexpr std::array<const char*, 3> AssetFolders{"pictures", "sounds", "textures"};

// The first thing the folder lacks, or empty when it holds all the game needs.
std::string whatIsMissing(const fs::path& dir) {
    std::error_code error;
    if (!fs::is_regular_file(dir / "settings.toml", error)) return "settings.toml";
    for (const char* folder : AssetFolders) {
        if (!fs::is_directory(dir / folder, error) ||
            fs::directory_iterator(dir / folder, error) == fs::directory_iterator{})
            return std::string(folder) + "/";
    }
    return {};
}

std::runtime_error incomplete(const fs::path& dir, const std::string& missing, const char* origin) {
    return std::runtime_error("the assets folder " + dir.string() + " (" + origin + ") has no " +
                              missing +
                              "; set MARROWGATE_ASSETS to a folder that holds settings.toml, "
                              "pictures/, sounds/ and textures/");
}

}  // namespace

fs::path findAssetsDirectory() {
    if (const char* env = std::getenv("MARROWGATE_ASSETS"); env && *env) {
        const std::string missing = whatIsMissing(env);
        if (!missing.empty()) throw incomplete(env, missing, "from MARROWGATE_ASSETS");
        return env;
    }
    std::error_code error;
    const fs::path executableDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Each place is taken by its settings.toml and then checked whole: a damaged install
    // is named, not passed over for another one.
    std::vector<fs::path> places;
    // Installed: the binary in PREFIX/bin and the assets in PREFIX/share/marrowgate, for
    // whatever prefix the install was given.
    if (!error)
        places.push_back((executableDir / MG_INSTALLED_ASSETS_FROM_BINARY).lexically_normal());
    // In the source tree: the first "assets" folder above the build's binary.
    for (fs::path at = executableDir; !error && !at.empty(); at = at.parent_path()) {
        places.push_back(at / "assets");
        if (at == at.root_path()) break;
    }
    // A binary copied away from its install: the assets under the configured prefix.
    places.emplace_back(MG_INSTALLED_ASSETS);
    for (const fs::path& place : places) {
        if (!fs::exists(place / "settings.toml", error)) continue;
        const std::string missing = whatIsMissing(place);
        if (!missing.empty())
            throw incomplete(place, missing, "the one found from where the game is");
        return place;
    }
    throw std::runtime_error("cannot find the assets folder (neither beside the game nor under " +
                             std::string(MG_INSTALLED_ASSETS) +
                             "); set MARROWGATE_ASSETS to the folder");
}

}  // namespace mg
