/*
 * Compares MD5 digests, written as hexadecimal, with published values, and checks that the input's
 * length is taken from the view and not from a NUL.
 */
#include "platform/crypto/md5.hpp"

#include <gtest/gtest.h>

#include <string>

#include "hex_text.hpp"

namespace mg {
namespace {

using test::hex;

TEST(Md5, MatchesTheReferenceSuite) {
    struct Case {
        const char* input;
        const char* digest;
    };
    // MD5 works on blocks of 64 bytes. The 62-character input leaves no room for the padding and
    // length in its first block, and the 80-character one fills more than a block by itself.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456"
         "7890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(hex(Md5::digest(c.input)), c.digest);
    }
}

TEST(Md5, DigestsEmbeddedNulBytes) {
    using namespace std::string_view_literals;
    // Code that stopped at the NUL would hash just "a" both times and give equal digests.
    EXPECT_NE(Md5::digest("a\0b"sv), Md5::digest("a"sv));
}

}  // namespace
}  // namespace mg
