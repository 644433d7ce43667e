/*
 * Decodes UTF-8 one code point at a time and classifies code points for line breaking. next()
 * needs pos inside the text and moves it on by one to four bytes, so a loop up to the text's end
 * always finishes.
 */
#include "frontend/text/utf8.hpp"

#include <algorithm>
#include <array>

namespace mg::utf8 {

char32_t next(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + length > text.size()) {
        ++pos;
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: E4
        // 41 42 gives U+FFFD, then "A", then "B".
        if ((byte & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        // Each continuation byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
        value = (value << 6) | (byte & 0x3F);
    }
    // Smallest value that needs each length, indexed by length. C0 80 decodes to 0, below 0x80, so
    // this overlong form is refused, as are surrogates.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += length;
    return value;
}

bool breaksAroundCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)     // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)  // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

bool closesPhrase(char32_t c) {
    static constexpr std::array<char32_t, 24> closers{
        U',',      U'.',      U'!',      U'?',      U';',      U':',      U')',      U']',
        U'}',      U'%',      U'\u3001', U'\u3002', U'\uFF0C', U'\uFF0E', U'\uFF01', U'\uFF1F',
        U'\uFF1A', U'\uFF1B', U'\uFF09', U'\u300D', U'\u300F', U'\u3011', U'\u300B', U'\u3009'};
    return std::find(closers.begin(), closers.end(), c) != closers.end();
}

}  // namespace mg::utf8
