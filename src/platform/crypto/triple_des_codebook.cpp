/*
 * Encrypts a text by padding it, swapping each 8-byte block already in the book for its remembered
 * cipher block, and sending the rest through OpenSSL in one call. The new results go into both the
 * output and the book, so a similar text later needs less cipher work.
 */
#include "platform/crypto/triple_des_codebook.hpp"

#include <cstring>
#include <vector>

#include "platform/crypto/crypto_error.hpp"

namespace mg {

namespace {

constexpr std::size_t BlockSize = TripleDes::BlockSize;
static_assert(BlockSize == sizeof(std::uint64_t));

// Byte order follows the machine, which is harmless because storeBlock copies the bytes back in
// the same order.
std::uint64_t loadBlock(const unsigned char* bytes) {
    std::uint64_t block;
    std::memcpy(&block, bytes, BlockSize);
    return block;
}

void storeBlock(std::uint64_t block, unsigned char* bytes) {
    std::memcpy(bytes, &block, BlockSize);
}

// plain with PKCS#7 padding: 1 to 8 bytes, each holding the count.
Bytes padded(std::span<const unsigned char> plain) {
    // A 5-byte text gets 8 - 5 = 3 bytes of padding; a 16-byte text gets 8 - 0 = 8, a whole extra
    // block.
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), padding, static_cast<unsigned char>(padding));
    return out;
}

}  // namespace

TripleDesCodebook::TripleDesCodebook(const TripleDes::Key& key)
    : key_(key), context(startTripleDes(key, CipherDirection::Encrypt, false)) {}

Bytes TripleDesCodebook::encrypt(std::span<const unsigned char> plain) {
    Bytes out = padded(plain);
    const std::size_t blocks = out.size() / BlockSize;
    // Counts each block as if it were new, so the book cannot outgrow the limit while this text is
    // added.
    if (cipherOf.size() + blocks > MaxBlocks) cipherOf.clear();

    // Known blocks are replaced at once; the others go through the cipher together, in one
    // call, and into the book.
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < blocks; ++i) {
        unsigned char* block = &out[i * BlockSize];
        const auto known = cipherOf.find(loadBlock(block));
        if (known != cipherOf.end())
            storeBlock(known->second, block);
        else
            unknown.push_back(i);
    }
    if (unknown.empty()) return out;

    Bytes fresh(unknown.size() * BlockSize);
    for (std::size_t k = 0; k < unknown.size(); ++k)
        std::memcpy(&fresh[k * BlockSize], &out[unknown[k] * BlockSize], BlockSize);
    int written = 0;
    if (EVP_EncryptUpdate(context.get(), fresh.data(), &written, fresh.data(),
                          static_cast<int>(fresh.size())) != 1 ||
        static_cast<std::size_t>(written) != fresh.size()) {
        throw CryptoError::last("Triple DES encryption");
    }
    for (std::size_t k = 0; k < unknown.size(); ++k) {
        unsigned char* block = &out[unknown[k] * BlockSize];
        const std::uint64_t cipherBlock = loadBlock(&fresh[k * BlockSize]);
        // out still holds the plain block here, so it must be read as the key before storeBlock
        // overwrites it.
        cipherOf[loadBlock(block)] = cipherBlock;
        storeBlock(cipherBlock, block);
    }
    return out;
}

}  // namespace mg
