#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/triple_des_codebook.hpp"

namespace mg {

// Encrypts successive texts of one record exactly as Helper::Encrypt does, encrypting only
// the 8-byte blocks it has not met before. ECB encrypts every block on its own, so a save
// after a slider step, whose new value shifts the rest of the text, finds nearly all its
// blocks in the book; that keeps the cipher, the dearest step of a save, off the frame.
class RecordCipher {
public:
    std::string encrypt(std::string_view text);

private:
    std::optional<TripleDesCodebook> codebook;  // for the current pass phrase's key
};

}  // namespace mg
