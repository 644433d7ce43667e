/*
 * Scans the numbered keys from 1 up, stopping at the first free one or at a copy equal to the
 * text.
 */
#include "player_data/unreadable_saves.hpp"

#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

std::string UnreadableSaves::key(int n) {
    if (n == 1) return std::string(keys::saveUnreadable);
    return keys::familyKey(keys::saveUnreadablePrefix, n);
}

void UnreadableSaves::keep(std::string_view stored) {
    for (int n = 1; n <= MaxUnreadableSaves; ++n) {
        const std::string copy = key(n);
        // The last number is written without comparing, as storing an equal text again changes
        // nothing.
        if (!Prefs::hasKey(copy) || n == MaxUnreadableSaves) {
            Prefs::setText(copy, stored);
            return;
        }
        if (Prefs::getText(copy) == stored) return;
    }
}

}  // namespace mg
