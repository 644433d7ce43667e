#pragma once
#include <filesystem>

namespace mg {

// Makes this process the only game writing a data folder, for as long as it lives: two
// copies on one store would each write balances from their own memory, and the last
// write wins whatever the other sold or paid. An advisory lock on "<folder>/lock", which
// the system lets go when the process ends however it ends. A folder another copy holds
// throws std::runtime_error saying the game is already running.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace mg
