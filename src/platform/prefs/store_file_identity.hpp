#pragma once
#include <sys/types.h>

#include <filesystem>

namespace mg {

// Which file a path named when the store opened it. A file whose folder is deleted or moved
// away still takes every write through the open connection, and those writes reach no later
// run: the store asks before each write whether the path still names the file it opened.
class StoreFileIdentity {
public:
    explicit StoreFileIdentity(std::filesystem::path file);

    // False once the path names no file, or another one than at the start.
    bool stillThere() const;

private:
    std::filesystem::path path;
    dev_t device = 0;
    ino_t inode = 0;
};

}  // namespace mg
