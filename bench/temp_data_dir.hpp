#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mg::bench {

// A fresh directory under the system's temporary directory for one benchmark's files,
// removed with everything in it when the object goes. Declare it before what writes there.
class TempDataDir {
public:
    explicit TempDataDir(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        root = pattern;
    }
    ~TempDataDir() { std::filesystem::remove_all(root); }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace mg::bench
