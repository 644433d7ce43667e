/*
 * Checks line breaking, alignment and baselines of laid-out text with a made-up font, so that
 * expected positions can be worked out by hand. Spans go through layoutText with FixedMeasure,
 * either directly or by way of layOut, and come back as placed runs. The line-breaking cases join
 * those runs into one string per line, while the alignment cases read run positions directly.
 */
#include "frontend/text/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/utf8.hpp"

namespace mg {
namespace {

// Latin letters are half as wide as their size, every other character as wide as it.
class FixedMeasure : public TextMeasure {
public:
    float width(std::string_view text, int size, bool) override {
        const float em = static_cast<float>(size);
        float total = 0;
        for (std::size_t pos = 0; pos < text.size();)
            total += utf8::next(text, pos) < 0x80 ? em * 0.5f : em;
        return total;
    }
    LineMetrics metrics(int size, bool) override {
        const float em = static_cast<float>(size);
        // Ascent, descent and line skip: 8, 2 and 12 at size 10.
        return {em * 0.8f, em * 0.2f, em * 1.2f};
    }
};

std::vector<std::string> lines(const TextLayout& layout) {
    // Sized from lineCount rather than from the runs, so a blank line with no run still shows up
    // as an empty string. A run with a line number out of range makes at() throw.
    std::vector<std::string> out(static_cast<std::size_t>(layout.lineCount));
    for (const PlacedRun& run : layout.runs) out.at(static_cast<std::size_t>(run.line)) += run.text;
    return out;
}

TextLayout layOut(const std::vector<TextSpan>& spans, float width, bool wrap = true) {
    FixedMeasure measure;
    return layoutText(spans, TextBox{{width, 100.0f}, {0.0f, 0.0f}, wrap, 1.0f}, measure);
}

TEST(TextLayout, BreaksLinesWhereTheScriptAllows) {
    struct Case {
        const char* name;
        std::vector<const char*> spans;
        float width;
        bool wrap;
        std::vector<std::string> expected;
    };
    // At size 10 a letter takes 5 and an ideograph 10. A width of 35 thus holds three ideographs.
    // At 25 the comma would end at 30, so it takes the character before it down to the next line.
    // At 20, "abcdef" is too wide even alone and splits after four letters, across the span
    // boundary.
    const Case cases[] = {
        {"words wrap at spaces", {"hello world foo"}, 60, true, {"hello world", "foo"}},
        {"ideographs wrap anywhere", {"中文字体测试"}, 35, true, {"中文字", "体测试"}},
        {"closing punctuation stays behind", {"中文，字体"}, 25, true, {"中", "文，", "字体"}},
        {"newlines always break", {"a\n\nb"}, 100, true, {"a", "", "b"}},
        {"a trailing newline adds a line", {"a\n"}, 100, true, {"a", ""}},
        {"a word wider than the box breaks between letters",
         {"abcdefghij"},
         20,
         true,
         {"abcd", "efgh", "ij"}},
        {"a word across styles stays one word", {"xx abc", "def"}, 20, true, {"xx", "abcd", "ef"}},
        {"overflow keeps one line", {"hello world foo"}, 20, false, {"hello world foo"}},
        {"no text, no lines", {""}, 100, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TextSpan> spans;
        for (const char* text : c.spans) spans.push_back({text, 10, false});
        EXPECT_EQ(lines(layOut(spans, c.width, c.wrap)), c.expected);
    }
}

TEST(TextLayout, SizesShareTheBaselineAndTheBlockIsAligned) {
    FixedMeasure measure;
    const std::vector<TextSpan> spans{{"ab", 10, false}, {"CD", 20, true}};
    const TextLayout layout =
        layoutText(spans, TextBox{{100.0f, 100.0f}, {0.5f, 0.5f}, true, 1.0f}, measure);
    ASSERT_EQ(layout.runs.size(), 2u);
    // The line is 30 wide and 24 high (the tall run's line skip), centred in 100 x 100.
    EXPECT_EQ(layout.extent, glm::vec2(30.0f, 24.0f));
    // The free width is 100 - 30 = 70, half of it on the left. The second run follows the 10 wide
    // "ab", and the top is (100 - 24) / 2 = 38.
    EXPECT_FLOAT_EQ(layout.runs[0].x, 35.0f);
    EXPECT_FLOAT_EQ(layout.runs[1].x, 45.0f);
    EXPECT_FLOAT_EQ(layout.runs[1].y, 38.0f);
    // Baselines meet: the small run's top sits lower by the difference of the ascents.
    EXPECT_FLOAT_EQ(layout.runs[0].y + 8.0f, layout.runs[1].y + 16.0f);
    EXPECT_EQ(layout.runs[1].span, 1u);
    EXPECT_TRUE(layout.runs[1].bold);
}

TEST(TextLayout, TrailingSpacesDoNotShiftAlignedLines) {
    FixedMeasure measure;
    const std::vector<TextSpan> spans{{"ab  ", 10, false}};
    const TextLayout layout =
        layoutText(spans, TextBox{{50.0f, 20.0f}, {1.0f, 0.0f}, true, 1.0f}, measure);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].text, "ab");
    // Right-aligned in 50, the 10 wide "ab" starts at 40. Counting the two spaces would make it 20
    // wide and start it at 30.
    EXPECT_FLOAT_EQ(layout.runs[0].x, 40.0f);
}

TEST(TextLayout, BrokenUtf8StillLaysOut) {
    // E4 B8 opens a three-byte character that the space cuts short, and FF is not valid anywhere
    // in UTF-8.
    const std::vector<TextSpan> spans{{"a\xE4\xB8 b\xFF", 10, false}};
    const TextLayout layout = layOut(spans, 100);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_FALSE(layout.runs.empty());
}

}  // namespace
}  // namespace mg
