#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mg {

// Raw bytes handed between the cipher, the digest and Base64.
using Bytes = std::vector<unsigned char>;

// The bytes of a text exactly as stored (UTF-8 in this game), and back.
inline Bytes toBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string toText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace mg
