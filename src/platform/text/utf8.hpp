#pragma once
#include <cstddef>
#include <string_view>

namespace mg::utf8 {

// What a malformed sequence reads as where broken text is shown all the same.
inline constexpr char32_t Replacement = 0xFFFD;

// Strict UTF-8: the length in bytes of the well-formed sequence at text[at], with its code
// point in codePoint; 0 when the bytes there start no such sequence (a bad lead byte, a
// truncated sequence, an overlong form, a surrogate, a value above U+10FFFF).
std::size_t decode(std::string_view text, std::size_t at, char32_t& codePoint);

// The code point at text[pos], moving pos past it. A malformed sequence yields U+FFFD and
// skips one byte, so that broken text still lays out.
char32_t next(std::string_view text, std::size_t& pos);

// Whether the whole text is well-formed UTF-8.
bool isWellFormed(std::string_view text);

}  // namespace mg::utf8
