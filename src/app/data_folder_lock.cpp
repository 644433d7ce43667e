/*
 * Holds an exclusive flock through an open descriptor, from construction until the destructor
 * closes it.
 */
#include "app/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace mg {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "lock";
    // O_CREAT makes the file but not its folder, which must already exist.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Saved before close can change errno; the close is needed here because a throwing constructor
    // never reaches the destructor.
    const int failure = errno;
    ::close(descriptor);
    if (failure == EWOULDBLOCK)
        throw std::runtime_error("the game is already running on the data directory " +
                                 folder.string());
    throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(failure));
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor);
}

}  // namespace mg
