#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.hpp"

namespace mg {

// Base64 with the standard alphabet and "=" padding, on one line: the text form of the
// encrypted save record.
class Base64 {
public:
    static std::string encode(std::span<const unsigned char> bytes);
    // Strict: nothing unless text is exactly what encode produces for some bytes. A
    // length that is not a multiple of 4, a character outside the alphabet, white space,
    // a line break, misplaced "=" or set bits after the last encoded byte all fail.
    static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace mg
