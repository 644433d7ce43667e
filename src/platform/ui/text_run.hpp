#pragma once
#include <string>

#include "platform/engine/color.hpp"

namespace mg {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;  // UTF-8
    float size = 0.0f;
    Color color;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

}  // namespace mg
