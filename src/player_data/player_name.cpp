/*
 * Limits stored names for display, and builds and recognises names made of a fixed prefix and a
 * number.
 */
#include "player_data/player_name.hpp"

#include <algorithm>

#include "platform/text/utf8_text.hpp"

namespace mg {

namespace {

constexpr std::string_view MadeUpPrefix = "玩家";
constexpr std::size_t MostNumberDigits = 4;

}  // namespace

std::string shownName(std::string_view stored) {
    std::string printable = Utf8Text::printable(stored);
    // A name of 24 code points stays whole; one of 25 becomes its first 24 and the ellipsis.
    if (Utf8Text::codePoints(printable) <= static_cast<std::size_t>(NameLength)) return printable;
    return std::string(Utf8Text::firstCodePoints(printable, NameLength)) + "…";
}

// isMadeUpName() recognises the result only for numbers from 0 to 9999; a minus sign or a fifth
// digit fails there.
std::string madeUpName(int number) {
    return std::string(MadeUpPrefix) + std::to_string(number);
}

bool isMadeUpName(std::string_view stored) {
    if (!stored.starts_with(MadeUpPrefix)) return false;
    const std::string_view number = stored.substr(MadeUpPrefix.size());
    return !number.empty() && number.size() <= MostNumberDigits &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace mg
