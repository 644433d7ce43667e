#include "player_data/record_cipher.hpp"

#include <algorithm>
#include <span>

#include "platform/crypto/base64.hpp"
#include "player_data/helper.hpp"

namespace mg {

namespace {

constexpr std::size_t Block = TripleDes::BlockSize;

std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

std::string RecordCipher::encrypt(std::string_view text) {
    const TripleDes::Key current = Helper::cipherKey();
    if (cipher.empty() || current != key) {
        key = current;
        encryptBlocks(text, 0, text.size());
    } else {
        const auto firstDifference = static_cast<std::size_t>(
            std::mismatch(text.begin(), text.end(), plain.begin(), plain.end()).first -
            text.begin());
        const std::size_t from = firstDifference / Block * Block;
        std::size_t to = text.size();
        if (text.size() == plain.size()) {
            // Blocks after the last difference are unchanged too, if whole.
            const auto sameTail = static_cast<std::size_t>(
                std::mismatch(text.rbegin(), text.rend(), plain.rbegin()).first - text.rbegin());
            const std::size_t end = (text.size() - sameTail + Block - 1) / Block * Block;
            if (end <= text.size() / Block * Block) to = end;
        }
        if (firstDifference < text.size() || text.size() != plain.size())
            encryptBlocks(text, from, to);
    }
    plain.assign(text);
    return Base64::encode(cipher);
}

void RecordCipher::encryptBlocks(std::string_view text, std::size_t from, std::size_t to) {
    const Bytes fresh = TripleDes::encrypt(bytesOf(text.substr(from, to - from)), key);
    if (to == text.size()) {
        cipher.resize(from);
        cipher.insert(cipher.end(), fresh.begin(), fresh.end());
    } else {
        // Whole blocks: the cipher of their range, without the padding block after it.
        std::copy(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(to - from),
                  cipher.begin() + static_cast<std::ptrdiff_t>(from));
    }
}

}  // namespace mg
