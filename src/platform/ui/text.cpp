/*
 * Turns a label into styled runs: rich text is translated with its tags in, then parsed; plain
 * text bypasses both.
 */
#include "platform/ui/text.hpp"

#include "platform/text/string_catalogue.hpp"
#include "platform/ui/rich_text.hpp"

namespace mg {

std::vector<TextRun> Text::runs(const StringCatalogue* strings) const {
    const TextRun base{.text = {}, .size = fontSize, .color = color, .bold = bold};
    if (richText) return RichText::parse(strings ? strings->drawn(text, context) : text, base);
    // Matches the rich path, where empty runs are dropped.
    if (text.empty()) return {};
    TextRun whole = base;
    whole.text = text;
    return {whole};
}

}  // namespace mg
