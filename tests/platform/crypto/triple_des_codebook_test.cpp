#include "platform/crypto/triple_des_codebook.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/triple_des.hpp"

namespace mg {
namespace {

constexpr TripleDes::Key SampleKey = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                      0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

TEST(TripleDesCodebook, StartsAfreshPastItsSizeAndStaysRight) {
    TripleDesCodebook book(SampleKey);
    // Each text is more than half the book, of blocks no other text has: the second and
    // third must empty it first.
    for (char fill : {'a', 'b', 'c'}) {
        std::string text;
        for (std::size_t i = 0; i < TripleDesCodebook::MaxBlocks / 2 + 10; ++i)
            text += std::string(1, fill) + std::to_string(1000000 + i);
        SCOPED_TRACE(fill);
        EXPECT_EQ(book.encrypt(toBytes(text)), TripleDes::encrypt(toBytes(text), SampleKey));
    }
}

}  // namespace
}  // namespace mg
