#include "platform/crypto/crypto_error.hpp"

#include <openssl/err.h>

#include <string>

namespace mg {

CryptoError CryptoError::last(std::string_view doing) {
    std::string message(doing);
    // Drain the whole queue so that a later, unrelated failure does not report these.
    while (const unsigned long code = ERR_get_error()) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    return CryptoError(message);
}

}  // namespace mg
