#pragma once
#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/prefs/prefs.hpp"

namespace mg {

// A sum worked out in 64 bits, as the nearest value a stored 32-bit count can hold.
constexpr int clampedToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Adds amount to a stored count (absent reads as 0) and writes the sum back at once. A count
// at the end of its range stays there: wrapping round would turn the richest player's gold
// into a debt.
inline void addToStoredCount(std::string_view key, int amount) {
    Prefs::setInt(key, clampedToInt(static_cast<long long>(Prefs::getInt(key)) + amount));
}

}  // namespace mg
