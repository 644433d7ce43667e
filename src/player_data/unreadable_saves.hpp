#pragma once
#include <string>
#include <string_view>

namespace mg {

// The "save" texts that could not be read, kept aside in the preference store. A text
// that will not decode may still be the player's record under another pass phrase (one
// changed and changed back), so none is ever overwritten by a later one.
//
// At most MaxUnreadableSaves are kept, numbered 1 on in the order they came. A text
// already kept is not kept twice. Once every number is taken, the last one holds the
// newest text: the oldest copies, the likeliest to hold the player's real progress, stay
// for good, and the latest damage is still there to look at.
class UnreadableSaves {
public:
    static constexpr int MaxUnreadableSaves = 8;

    // The key of copy number n (1 to MaxUnreadableSaves): "save.unreadable" for the first,
    // "save.unreadable-n" for the others.
    static std::string key(int n);
    // Keeps the text aside under the first free number (or the last, once all are taken).
    static void keep(std::string_view stored);
};

}  // namespace mg
