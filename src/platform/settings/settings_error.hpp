#pragma once
#include <stdexcept>

namespace mg {

// The settings cannot be used: the shipped defaults file is missing or unreadable, or no
// file gave a valid save pass phrase. The game must not start without them, because a
// record saved under a wrong pass phrase could never be read back.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mg
