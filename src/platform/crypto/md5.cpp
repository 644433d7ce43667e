/*
 * Computes a 16-byte MD5 digest in one OpenSSL call and throws CryptoError if the call fails or
 * reports another length.
 */
#include "platform/crypto/md5.hpp"

#include <openssl/evp.h>

#include "platform/crypto/crypto_error.hpp"

namespace mg {

Md5::Digest Md5::digest(std::string_view data) {
    Digest out{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != out.size()) {
        throw CryptoError::last("MD5 digest");
    }
    return out;
}

}  // namespace mg
