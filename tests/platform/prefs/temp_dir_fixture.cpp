/*
 * Makes a uniquely named directory for one test and removes it with all it holds when the object
 * goes.
 */
#include "platform/prefs/temp_dir.hpp"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace mg {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mg-prefs-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    root = pattern;
}

TempDir::~TempDir() {
    // With an error_code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace mg
