#include "platform/crypto/base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

TEST(Base64, EncodesAndDecodesTheReferenceVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64::encode(toBytes(c.plain)), c.encoded);
        const auto decoded = Base64::decode(c.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(toText(*decoded), c.plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueOnOneLine) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<unsigned char>(i));
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        SCOPED_TRACE(length);
        const Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = Base64::encode(part);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(Base64::decode(text), part);
    }
}

TEST(Base64, RejectsAnythingEncodeWouldNotProduce) {
    using namespace std::string_view_literals;
    const std::string_view cases[] = {
        "Zg=",         // length not a multiple of 4
        "Zg",          // padding missing
        "Zm9v\n",      // line break
        " Zm9v",       // leading white space
        "Zm9v YmFy",   // inner white space
        "Zm9vYmFy\n",  // trailing line break
        "Zh==",        // bits set after the last byte
        "Zm9=",        // bits set after the last byte, one "="
        "Zg==Zg==",    // padding in the middle
        "Z===",        // three "="
        "====",        // padding only
        "Zm9v-_==",    // the URL-safe alphabet
        "Zm9\xc3",     // a byte outside ASCII
        "Zm\0v"sv,     // a NUL byte
    };
    for (const auto text : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_FALSE(Base64::decode(text).has_value());
    }
}

}  // namespace
}  // namespace mg
