#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

const Color white{1, 1, 1, 1};
const Color orange = Color::bytes(255, 165, 0);
const Color red{1, 0, 0, 1};

TextRun run(std::string text, float size = 30.0f, Color color = white, bool bold = false) {
    return {std::move(text), size, color, bold};
}

TEST(RichText, StylesRunsAndShowsWhatItCannotReadAsText) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {run("plain")}},
        {"", {}},
        {"你的金币不够 <size=70><color=orange>40%</color></size> 充满",
         {run("你的金币不够 "), run("40%", 70, orange), run(" 充满")}},
        // nested, and the outer style resumes after the inner one closes
        {"<b>a<size=50>b<color=red>c</color>d</size>e</b>",
         {run("a", 30, white, true), run("b", 50, white, true), run("c", 50, red, true),
          run("d", 50, white, true), run("e", 30, white, true)}},
        // tags of different kinds may close in any order
        {"<size=40><color=red>x</size>y</color>", {run("x", 40, red), run("y", 30, red)}},
        {"<color=#00FF0080>g</color>", {run("g", 30, Color::bytes(0, 255, 0, 128))}},
        {"<color=#ffa500>o</color>", {run("o", 30, orange)}},
        {"<COLOR=Orange>o</COLOR>", {run("o", 30, orange)}},
        {"<color=\"red\">r</color>", {run("r", 30, red)}},
        {"<color=grey>a</color><color=gray>b</color>",
         {run("ab", 30, Color::bytes(128, 128, 128))}},
        // unknown tags, bad values and broken brackets are plain text
        {"<i>x</i>", {run("<i>x</i>")}},
        {"<color=mauve>x</color>", {run("<color=mauve>x</color>")}},
        {"<color=#12345>x</color>", {run("<color=#12345>x</color>")}},
        {"<size=-3>x</size>", {run("<size=-3>x</size>")}},
        {"<size=big>x</size>", {run("<size=big>x</size>")}},
        // No taller than the screen: a size the renderer could not draw is a typo.
        {"<size=7070>x</size>", {run("<size=7070>x</size>")}},
        {"<size=inf>x</size>", {run("<size=inf>x</size>")}},
        {"<size=1080>x</size>", {run("x", 1080)}},
        {"a < b <b>c</b>", {run("a < b "), run("c", 30, white, true)}},
        {"<size=40", {run("<size=40")}},
        // a tag without its partner is shown, and styles nothing
        {"<b>open", {run("<b>open")}},
        {"close</b> here", {run("close</b> here")}},
        {"<b><b>x</b>", {run("<b>"), run("x", 30, white, true)}},
        {"<size=40>a</size></size>", {run("a", 40), run("</size>")}},
    };
    const TextRun base = run("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::parse(c.text, base), c.runs);
    }
}

TEST(RichText, TextWidgetUsesItsOwnStyleAndHonoursRichTextOff) {
    Engine engine;
    auto& text = engine.createObject("label").add<Text>();
    text.fontSize = 40;
    text.color = red;
    text.bold = true;
    text.text = "<b>x</b> <size=10>y</size>";

    EXPECT_EQ(text.runs(),
              (std::vector<TextRun>{run("x ", 40, red, true), run("y", 10, red, true)}));

    text.richText = false;  // a player's name shows as typed
    EXPECT_EQ(text.runs(), std::vector<TextRun>{run("<b>x</b> <size=10>y</size>", 40, red, true)});
}

}  // namespace
}  // namespace mg
