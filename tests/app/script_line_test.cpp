/*
 * Checks how script text is read in two steps. ScriptLine::read takes one line from a stream, and
 * ScriptLine::parse splits it into words or refuses it with a reason in error. A parsed line gives
 * its words by index, its number, and through restFrom its text from one word onwards.
 */
#include "app/script_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace mg {
namespace {

std::vector<std::string> wordsOf(const ScriptLine& line) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size(); ++i) words.push_back(line[i]);
    return words;
}

TEST(ScriptLine, SplitsWordsQuotesAndComments) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    // Blank and comment lines parse to no words at all, which is not an error, while a pair of
    // quotes with nothing inside is one empty word. A carriage return at the end counts as white
    // space, and a # inside quotes stays part of the word.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# only a comment", {}},
        {"frames 2", {"frames", "2"}},
        {"  wait\t5.1\r", {"wait", "5.1"}},
        {"expect text A == \"two words\"", {"expect", "text", "A", "==", "two words"}},
        {R"(type Name "a\nb \"c\" \\")", {"type", "Name", "a\nb \"c\" \\"}},
        {"tap Home # press it", {"tap", "Home"}},
        {"expect text A == \"# not a comment\"", {"expect", "text", "A", "==", "# not a comment"}},
        {"pref set Name text 兵1", {"pref", "set", "Name", "text", "兵1"}},
        {"\"\"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto line = ScriptLine::parse(c.text, 4, error);
        // The test must stop here on a refusal, since the next lines dereference the optional.
        ASSERT_TRUE(line.has_value()) << error;
        EXPECT_EQ(wordsOf(*line), c.words);
        EXPECT_EQ(line->number(), 4);
    }
}

TEST(ScriptLine, RefusesWhatItCannotRead) {
    struct Case {
        std::string text;
        const char* error;
    };
    // The second text ends right after its backslash, so its quote is still open.
    const Case cases[] = {
        {"expect text A == \"open", "not closed"},
        {"type A \"ends in a backslash\\", "not closed"},
        {"type A \"\\t\"", "unknown escape \\t"},
        {std::string(ScriptLine::MaxBytes + 1, 'x'), "longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        // The longest case has 65537 characters, so the trace shows only the first 40.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(ScriptLine::parse(c.text, 1, error).has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(ScriptLine::parse(std::string(ScriptLine::MaxBytes, 'x'), 1, error).has_value())
        << "a line of exactly the limit is read";
}

TEST(ScriptLine, RestRunsToTheEndOfTheLine) {
    std::string error;
    const auto line = ScriptLine::parse("pref set Name text 兵 \"一\" # kept  ", 1, error);
    ASSERT_TRUE(line.has_value());
    // Words count from 0, so 4 is the first one after "text". Quotes and the # come back as typed,
    // and only the blanks at the end go. An index past the last word gives an empty text.
    EXPECT_EQ(line->restFrom(4), "兵 \"一\" # kept");
    EXPECT_EQ(line->restFrom(9), "");
}

// A line over the limit is read only as far as the limit and one byte, so that parse
// refuses it; the reader never holds the whole of it.
TEST(ScriptLine, ReadStopsALongLineAtTheLimit) {
    // read removes the line feed but leaves the carriage return, which parse then skips.
    std::istringstream in("frames 1\r\n" + std::string(3 * ScriptLine::MaxBytes, 'w') + "\nlast");
    std::string text;
    ASSERT_TRUE(ScriptLine::read(in, text));
    EXPECT_EQ(text, "frames 1\r");
    ASSERT_TRUE(ScriptLine::read(in, text));
    EXPECT_EQ(text.size(), ScriptLine::MaxBytes + 1);
    // An empty line is still a line, and the last one needs no line feed; only after it does read
    // return false.
    std::istringstream ending("a\n\nb");
    std::vector<std::string> lines;
    while (ScriptLine::read(ending, text)) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace mg
