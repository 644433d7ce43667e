/*
 * Filters, counts and cuts UTF-8 text without splitting a code point. Only printable validates, by
 * decoding each sequence; the other functions just tell continuation bytes from the rest, so their
 * results match real code points only on well-formed text, such as printable returns.
 */
#include "platform/ui/utf8_text.hpp"

namespace mg {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at text[at]; returns its length in bytes, or 0 when the bytes there
// are not a well-formed sequence (bad lead, truncated, overlong, surrogate, beyond U+10FFFF).
std::size_t decode(std::string_view text, std::size_t at, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, out = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, out = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, out = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if (!continuation(c)) return 0;
        out = (out << 6) | (c & 0x3F);
    }
    // The minimum for each length catches overlong forms: C1 81 decodes to 0x41, below 0x80, and
    // is refused.
    if (out < minimum || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return 0;
    return length;
}

// Refuses control characters, so tabs and line breaks go too, along with the Unicode line and
// paragraph separators.
bool isPrintable(char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    if (c >= 0x80 && c <= 0x9F) return false;
    return c != 0x2028 && c != 0x2029;
}

}  // namespace

std::string Utf8Text::printable(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, at, c);
        if (length == 0) {
            ++at;  // skip one byte and look for the next sequence
            continue;
        }
        if (isPrintable(c)) kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

std::size_t Utf8Text::codePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!continuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

std::string_view Utf8Text::firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuation(static_cast<unsigned char>(text[at]))) continue;
        // Cuts where the next code point starts, so the last one kept retains its continuation
        // bytes. Text with count code points or fewer comes back whole.
        if (seen == count) return text.substr(0, at);
        ++seen;
    }
    return text;
}

std::string_view Utf8Text::withoutLast(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && continuation(static_cast<unsigned char>(text[end - 1]))) --end;
    // Here end - 1 is the lead byte, which goes as well: for C3 A9 the loop stops at 1 and the
    // result is empty. Empty text stays empty.
    return text.substr(0, end == 0 ? 0 : end - 1);
}

}  // namespace mg
