#pragma once
#include <string_view>

namespace mg {

// Vertical metrics of one font size, in pixels.
struct LineMetrics {
    float ascent = 0;    // baseline to the top of the tallest glyph
    float descent = 0;   // baseline to the bottom, positive
    float lineSkip = 0;  // baseline to baseline
};

// How big text is when drawn: the layout asks, the font cache answers (a fixed-width stand-in
// in tests).
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float width(std::string_view text, int size, bool bold) = 0;
    virtual LineMetrics metrics(int size, bool bold) = 0;
};

}  // namespace mg
