#include "platform/crypto/base64.hpp"

#include <openssl/evp.h>

#include <array>

namespace mg {

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NotInAlphabet = -1;

constexpr std::array<int, 256> alphabetValues() {
    std::array<int, 256> values{};
    values.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    }
    return values;
}
constexpr std::array<int, 256> AlphabetValues = alphabetValues();

int valueOf(char c) {
    return AlphabetValues[static_cast<unsigned char>(c)];
}

// OpenSSL's decoder skips white space and accepts bits that encode never sets, so the
// text is checked here first. Returns the number of "=" at the end, or nothing.
std::optional<std::size_t> strictPadding(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view data = text.substr(0, text.size() - padding);
    for (const char c : data) {
        if (valueOf(c) == NotInAlphabet) return std::nullopt;
    }
    // The last character before the padding carries 2 (one "=") or 4 (two "=") bits
    // beyond the final byte; encode leaves them zero.
    if (padding > 0) {
        const int unusedBits = padding == 1 ? 0b000011 : 0b001111;
        if ((valueOf(data.back()) & unusedBits) != 0) return std::nullopt;
    }
    return padding;
}

}  // namespace

std::string Base64::encode(std::span<const unsigned char> bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    // EVP_EncodeBlock writes a terminating NUL after the text; the std::string buffer
    // always has room for it at size().
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<Bytes> Base64::decode(std::string_view text) {
    const std::optional<std::size_t> padding = strictPadding(text);
    if (!padding) return std::nullopt;
    if (text.empty()) return Bytes{};
    Bytes out(text.size() / 4 * 3);
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock decodes the padding as zero bytes and counts them.
    out.resize(static_cast<std::size_t>(written) - *padding);
    return out;
}

}  // namespace mg
