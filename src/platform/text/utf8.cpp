/*
 * Decodes UTF-8 one sequence at a time; next and isWellFormed both step through decode and differ
 * in what they do when it returns 0.
 */
#include "platform/text/utf8.hpp"

namespace mg::utf8 {

// at must be less than text.size(), as the lead byte is read unchecked. After a 0, codePoint may
// hold a partial value.
std::size_t decode(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) return 0;
        // For E2 82 AC the lead byte leaves 2, which becomes 0x82 and then 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // smallest catches overlong forms: C0 80 would decode to 0, below 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

char32_t next(std::string_view text, std::size_t& pos) {
    char32_t codePoint = 0;
    const std::size_t length = decode(text, pos, codePoint);
    if (length == 0) {
        // Moving on by a byte keeps a caller's loop from standing still.
        ++pos;
        return Replacement;
    }
    pos += length;
    return codePoint;
}

bool isWellFormed(std::string_view text) {
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decode(text, at, codePoint);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace mg::utf8
