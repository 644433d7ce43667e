#pragma once

namespace mg::line_breaks {

// Scripts written without spaces between words: a line may break before and after
// each of these characters.
bool breaksAroundCharacter(char32_t c);

// Punctuation that must not start a line ("，" "。" "!" ")"): it stays with the text
// before it.
bool closesPhrase(char32_t c);

}  // namespace mg::line_breaks
