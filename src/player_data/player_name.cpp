/*
 * Filters the stored text to printable characters first, then measures and cuts it by code points,
 * so the limit counts characters rather than bytes.
 */
#include "player_data/player_name.hpp"

#include "platform/text/utf8_text.hpp"

namespace mg {

std::string shownName(std::string_view stored) {
    std::string printable = Utf8Text::printable(stored);
    if (Utf8Text::codePoints(printable) <= static_cast<std::size_t>(NameLength)) return printable;
    return std::string(Utf8Text::firstCodePoints(printable, NameLength)) + "…";
}

}  // namespace mg
