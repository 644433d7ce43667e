#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/crypto/bytes.hpp"
#include "platform/crypto/triple_des.hpp"
#include "platform/crypto/triple_des_context.hpp"

namespace mg {

// Triple DES encryption under one key that remembers the cipher block of every plain block
// it has encrypted. ECB encrypts each 8-byte block on its own, and the cipher runs only
// about 28 MB/s, so a text that differs from earlier ones in a few characters (the save
// record at each step of a dragged slider) costs just its new blocks. The bytes are those
// of TripleDes::encrypt. Not shared between threads.
class TripleDesCodebook {
public:
    explicit TripleDesCodebook(const TripleDes::Key& key);

    const TripleDes::Key& key() const { return key_; }
    Bytes encrypt(std::span<const unsigned char> plain);

    // A text that would take the book past this many blocks starts it afresh: a few
    // records' worth, at 16 bytes a block plus the table's own.
    static constexpr std::size_t MaxBlocks = 4096;

private:
    TripleDes::Key key_;
    CipherContextPtr context;  // padding off: it only ever sees whole blocks
    std::unordered_map<std::uint64_t, std::uint64_t> cipherOf;
};

}  // namespace mg
