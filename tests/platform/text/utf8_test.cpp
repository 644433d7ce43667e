/*
 * Checks UTF-8 decoding at the edges of what is legal. A table of single sequences tests decode,
 * which returns the sequence's length, or 0 if it is malformed. Further tests cover next, which
 * steps through damaged text, and isWellFormed, which judges a whole text.
 */
#include "platform/text/utf8.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace mg {
namespace {

struct Case {
    const char* what;
    std::string_view bytes;
    std::size_t length;  // 0: malformed at the first byte
    char32_t codePoint;  // when well-formed
};

// As an example, E7 8E A9 carries the bits 7, 0E and 29 (hex), which give 7000 + 380 + 29 = 73A9.
// In the last row the literal is split because a hex escape would otherwise take the A as another
// digit.
const Case Cases[] = {
    {"ASCII", "A", 1, U'A'},
    {"two bytes, smallest", "\xC2\x80", 2, 0x80},
    {"three bytes, an ideograph", "\xE7\x8E\xA9", 3, U'玩'},
    {"three bytes, last before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
    {"four bytes, largest", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
    {"overlong two-byte NUL", "\xC0\x80", 0, 0},
    {"overlong two-byte slash", "\xC1\xAF", 0, 0},
    {"overlong three bytes", "\xE0\x9F\xBF", 0, 0},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
    {"first surrogate", "\xED\xA0\x80", 0, 0},
    {"last surrogate", "\xED\xBF\xBF", 0, 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", 0, 0},
    {"lone continuation byte", "\x80", 0, 0},
    {"truncated two bytes", "\xC3", 0, 0},
    {"truncated three bytes", "\xE7\x8E", 0, 0},
    {"truncated four bytes", "\xF0\x9F\x98", 0, 0},
    {"continuation missing",
     "\xE7"
     "A"
     "\xA9",
     0, 0},
};

TEST(Utf8, DecodesWellFormedSequencesAndRejectsTheRest) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        char32_t codePoint = 0;
        const std::size_t length = utf8::decode(c.bytes, 0, codePoint);
        EXPECT_EQ(length, c.length);
        if (c.length != 0) {
            EXPECT_EQ(codePoint, c.codePoint);
        }
        // Each valid row is exactly one sequence, so its length equals its size. Malformed rows
        // have length 0 but are not empty.
        EXPECT_EQ(utf8::isWellFormed(c.bytes), c.length == c.bytes.size());
    }
}

TEST(Utf8, NextReplacesEachMalformedByteAndGoesOn) {
    const std::string_view text = "a\xC0\x80\xE7\x8E\xA9\xED\xA0\x80z\xF0\x9F";
    std::vector<char32_t> read;
    // next moves pos forward itself, by one byte when malformed, so the loop ends. These 12 bytes
    // give 10 code points.
    for (std::size_t pos = 0; pos < text.size();) read.push_back(utf8::next(text, pos));
    const std::vector<char32_t> expected{
        U'a',
        utf8::Replacement,
        utf8::Replacement,  // the overlong form: its two bytes
        U'玩',
        utf8::Replacement,
        utf8::Replacement,
        utf8::Replacement,  // the surrogate: its three bytes
        U'z',
        utf8::Replacement,
        utf8::Replacement,  // the truncated tail
    };
    EXPECT_EQ(read, expected);
}

TEST(Utf8, WholeTextsAreWellFormedOnlyWhenEverySequenceIs) {
    EXPECT_TRUE(utf8::isWellFormed(""));
    EXPECT_TRUE(utf8::isWellFormed("玩家1 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(utf8::isWellFormed("玩家1 \xF0\x9F\x98"));
    // The first two bytes are an overlong slash; the valid characters after them do not make up
    // for it.
    EXPECT_FALSE(utf8::isWellFormed("\xC0\xAF玩家"));
}

}  // namespace
}  // namespace mg
