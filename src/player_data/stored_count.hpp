#pragma once
#include <string_view>

#include "platform/prefs/prefs.hpp"

namespace mg {

// Adds amount to a stored count (absent reads as 0) and writes the sum back at once.
inline void addToStoredCount(std::string_view key, int amount) {
    Prefs::setInt(key, Prefs::getInt(key) + amount);
}

}  // namespace mg
