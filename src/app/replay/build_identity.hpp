#pragma once
#include <string>

namespace mg {

// Which build this is, as a recording names it: the version and the linker's build id of
// the running executable, which any change to the game's code changes.
const std::string& buildIdentity();

}  // namespace mg
