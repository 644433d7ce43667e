#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace mg {

// The UTF-8 handling that text entry needs: which characters to keep, and counting and
// cutting by code point rather than by byte.
class Utf8Text {
public:
    // Keeps well-formed, printable code points: control characters (C0, DEL, C1), line and
    // paragraph separators and malformed sequences are dropped.
    static std::string printable(std::string_view text);
    static std::size_t codePoints(std::string_view text);
    // The first count code points of a well-formed text.
    static std::string_view firstCodePoints(std::string_view text, std::size_t count);
    // A well-formed text without its last code point.
    static std::string_view withoutLast(std::string_view text);
};

}  // namespace mg
