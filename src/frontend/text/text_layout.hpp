#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/text/text_measure.hpp"

namespace mg {

// A stretch of text in one style, as rich text hands it over.
struct TextSpan {
    std::string_view text;
    int size = 0;  // pixels
    bool bold = false;
};

// The box text is laid out in, in pixels.
struct TextBox {
    glm::vec2 size{0.0f};
    glm::vec2 align{0.0f};  // 0 left/top, 0.5 centre, 1 right/bottom
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// One piece of a line in one style: drawn as one texture with its top-left at (x, y),
// relative to the box's top-left. Colour is left to the caller, through the span index, so
// that a layout stays valid while a text fades.
struct PlacedRun {
    std::string text;
    std::size_t span = 0;
    int line = 0;
    int size = 0;
    bool bold = false;
    float x = 0, y = 0, width = 0;
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    glm::vec2 extent{0.0f};  // the laid-out text's width and height
    int lineCount = 0;
};

// Lays styled spans out on lines: words wrap at spaces, ideographic scripts between any two
// characters, closing punctuation never starts a line, "\n" always breaks. A word wider
// than the whole box breaks between characters. Lines stack with the tallest size on each
// setting its height, runs share the line's baseline, and lines and the block are aligned
// within the box.
TextLayout layoutText(std::span<const TextSpan> spans, const TextBox& box, TextMeasure& measure);

}  // namespace mg
