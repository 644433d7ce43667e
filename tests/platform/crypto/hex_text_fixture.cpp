/*
 * Formats each byte with snprintf and joins the pairs.
 */
#include "hex_text.hpp"

#include <cstdio>

namespace mg::test {

std::string hex(std::span<const unsigned char> bytes) {
    std::string out;
    for (const unsigned char byte : bytes) {
        // Two digits and the closing NUL.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

}  // namespace mg::test
