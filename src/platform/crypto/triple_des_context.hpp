#pragma once
#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/triple_des.hpp"

namespace mg {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContextPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

// An OpenSSL context running two-key Triple DES in ECB mode under key, with PKCS#7
// padding on (OpenSSL's default) or off. Throws CryptoError when OpenSSL cannot start it.
// Defined with TripleDes, beside the cipher it fetches once.
CipherContextPtr startTripleDes(const TripleDes::Key& key, CipherDirection direction,
                                bool padding = true);

}  // namespace mg
