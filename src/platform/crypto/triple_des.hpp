#pragma once
#include <array>
#include <optional>
#include <span>

#include "platform/crypto/bytes.hpp"

namespace mg {

// Two-key Triple DES (K1, K2, K1) in ECB mode with PKCS#7 padding, the cipher of the
// stored save record. ECB without an initialisation vector is what the stored format
// requires: the same record always encrypts to the same bytes.
class TripleDes {
public:
    // K1 is the first 8 bytes, K2 the last 8; an MD5 digest fits as it is.
    using Key = std::array<unsigned char, 16>;
    static constexpr std::size_t BlockSize = 8;

    // Always 1 to 8 bytes longer than plain: a whole block of padding when plain is
    // already a multiple of the block size.
    static Bytes encrypt(std::span<const unsigned char> plain, const Key& key);
    // Nothing when cipher is empty, not a whole number of blocks, or its padding is not
    // valid PKCS#7 (which is also what a wrong key usually produces).
    static std::optional<Bytes> decrypt(std::span<const unsigned char> cipher, const Key& key);
};

}  // namespace mg
