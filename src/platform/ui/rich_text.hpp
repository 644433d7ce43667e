#pragma once
#include <string_view>
#include <vector>

#include "platform/ui/text_run.hpp"

namespace mg {

// Reads the markup of the text widget: <b>...</b>, <size=N>...</size>,
// <color=NAME>...</color> and <color=#RRGGBB[AA]>...</color>, nested in any order. Tag names
// are case-insensitive; a value may be quoted. A tag that is unknown, malformed, or has no
// partner (an opening tag never closed, a closing tag never opened) is plain text, so a typo
// shows on screen instead of restyling the rest of the line.
class RichText {
public:
    // The largest size a tag may give, in reference pixels: the height of the reference
    // screen. A larger one, or one that is not finite, is malformed.
    static constexpr float MaxSize = 1080.0f;

    // Runs in reading order; neighbours of equal style are merged and empty runs dropped.
    // The base style applies outside every tag.
    static std::vector<TextRun> parse(std::string_view text, const TextRun& base);
};

}  // namespace mg
