/*
 * Classifies single code points by fixed ranges and a short list, keeping no state.
 */
#include "frontend/text/line_breaks.hpp"

#include <algorithm>
#include <array>

namespace mg::line_breaks {

bool breaksAroundCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)     // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)  // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

// The two tests overlap: U+FF0C is listed here and also lies in the full-width range above, so a
// caller that wants only ideographs has to check both.
bool closesPhrase(char32_t c) {
    static constexpr std::array<char32_t, 24> closers{
        U',',      U'.',      U'!',      U'?',      U';',      U':',      U')',      U']',
        U'}',      U'%',      U'\u3001', U'\u3002', U'\uFF0C', U'\uFF0E', U'\uFF01', U'\uFF1F',
        U'\uFF1A', U'\uFF1B', U'\uFF09', U'\u300D', U'\u300F', U'\u3011', U'\u300B', U'\u3009'};
    return std::find(closers.begin(), closers.end(), c) != closers.end();
}

}  // namespace mg::line_breaks
