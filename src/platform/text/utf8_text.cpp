/*
 * Filters and cuts UTF-8 text. printable decodes and checks each sequence; the other methods only
 * tell continuation bytes from the rest, so they rely on text that is already well formed, such as
 * printable's result. The cutting methods return views into the caller's text, which must outlive
 * them.
 */
#include "platform/text/utf8_text.hpp"

#include "platform/text/utf8.hpp"

namespace mg {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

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
        const std::size_t length = utf8::decode(text, at, c);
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
        // Cut at the start of the next code point, so the last one kept has all its bytes: one
        // code point of 61 C3 A9 ends at 1.
        if (seen == count) return text.substr(0, at);
        ++seen;
    }
    return text;
}

std::string_view Utf8Text::withoutLast(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && continuation(static_cast<unsigned char>(text[end - 1]))) --end;
    // For 61 C3 A9, end has moved from 3 to 2, and dropping the lead byte too leaves 61.
    return text.substr(0, end == 0 ? 0 : end - 1);
}

}  // namespace mg
