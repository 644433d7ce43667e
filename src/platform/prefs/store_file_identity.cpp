/*
 * Remembers a file by its device and inode numbers, since the same path can later name a different
 * file.
 */
#include "platform/prefs/store_file_identity.hpp"

#include <sys/stat.h>

#include <utility>

namespace mg {

StoreFileIdentity::StoreFileIdentity(std::filesystem::path file) : path(std::move(file)) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        device = status.st_dev;
        inode = status.st_ino;
    }
}

bool StoreFileIdentity::stillThere() const {
    struct stat status {};
    // The path is looked up afresh, so a stat() that fails for whatever reason counts as gone.
    return stat(path.c_str(), &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

}  // namespace mg
