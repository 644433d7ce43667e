/*
 * Replaces a file by way of a ".new" sibling, reporting filesystem errors through the return
 * value.
 */
#include "platform/settings/config_file.hpp"

#include <fstream>
#include <system_error>

namespace mg {

namespace fs = std::filesystem;

bool writeConfigFile(const fs::path& file, std::string_view text) {
    std::error_code error;
    const fs::path folder = file.parent_path();
    // create_directories returns true only when it made the folder, so an existing folder keeps
    // its permissions.
    if (!fs::exists(folder, error) && fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    const fs::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    fs::rename(written, file, error);
    return !error;
}

}  // namespace mg
