#pragma once
#include <cstddef>
#include <string_view>

namespace mg::utf8 {

constexpr char32_t Replacement = 0xFFFD;

// Decodes the code point at text[pos] and moves pos past it. A malformed or truncated
// sequence yields U+FFFD and skips one byte, so broken text still lays out.
char32_t next(std::string_view text, std::size_t& pos);

// Scripts written without spaces between words: a line may break before and after
// each of these characters.
bool breaksAroundCharacter(char32_t c);

// Punctuation that must not start a line ("，" "。" "!" ")"): it stays with the text
// before it.
bool closesPhrase(char32_t c);

}  // namespace mg::utf8
