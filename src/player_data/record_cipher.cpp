/*
 * Encrypts through a codebook kept between calls and rebuilt when the key differs, then encodes
 * the resulting bytes as Base64.
 */
#include "player_data/record_cipher.hpp"

#include "platform/crypto/base64.hpp"
#include "player_data/helper.hpp"

namespace mg {

std::string RecordCipher::encrypt(std::string_view text) {
    const TripleDes::Key key = Helper::cipherKey();
    if (!codebook || codebook->key() != key) codebook.emplace(key);
    return Base64::encode(codebook->encrypt(toBytes(text)));
}

}  // namespace mg
