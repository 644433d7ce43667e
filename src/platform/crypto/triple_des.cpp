#include "platform/crypto/triple_des.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/triple_des_context.hpp"

namespace mg {

namespace {

struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

// Fetching searches the provider tables; the record is saved on every slider change, so
// the cipher is fetched once and kept for the life of the process.
const EVP_CIPHER* cipher() {
    static const std::unique_ptr<EVP_CIPHER, CipherFree> fetched = [] {
        EVP_CIPHER* found = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
        if (!found) throw CryptoError::last("fetching DES-EDE-ECB");
        return std::unique_ptr<EVP_CIPHER, CipherFree>(found);
    }();
    return fetched.get();
}

}  // namespace

CipherContextPtr startTripleDes(const TripleDes::Key& key, CipherDirection direction,
                                bool padding) {
    CipherContextPtr context(EVP_CIPHER_CTX_new());
    if (!context) throw CryptoError::last("creating a cipher context");
    if (EVP_CipherInit_ex2(context.get(), cipher(), key.data(), nullptr,
                           static_cast<int>(direction), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0) != 1) {
        throw CryptoError::last("starting Triple DES");
    }
    return context;
}

Bytes TripleDes::encrypt(std::span<const unsigned char> plain, const Key& key) {
    const CipherContextPtr context = startTripleDes(key, CipherDirection::Encrypt);
    Bytes out(plain.size() + BlockSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_EncryptUpdate(context.get(), out.data(), &written, plain.data(),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        throw CryptoError::last("Triple DES encryption");
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return out;
}

std::optional<Bytes> TripleDes::decrypt(std::span<const unsigned char> cipher, const Key& key) {
    if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;
    const CipherContextPtr context = startTripleDes(key, CipherDirection::Decrypt);
    Bytes out(cipher.size() + BlockSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptUpdate(context.get(), out.data(), &written, cipher.data(),
                          static_cast<int>(cipher.size())) != 1) {
        throw CryptoError::last("Triple DES decryption");
    }
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        // Bad padding is a property of the input, not a fault of ours: forget the reason
        // OpenSSL queued so that it does not surface in a later, unrelated error.
        ERR_clear_error();
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return out;
}

}  // namespace mg
