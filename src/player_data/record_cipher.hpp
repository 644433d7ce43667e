#pragma once
#include <string>
#include <string_view>

#include "platform/crypto/bytes.hpp"
#include "platform/crypto/triple_des.hpp"

namespace mg {

// Encrypts successive texts of one record exactly as Helper::Encrypt does, re-encrypting
// only the 8-byte blocks that differ from the previous text. ECB encrypts every block on
// its own, so the unchanged blocks keep their cipher bytes; a slider dragged through
// values of one length touches a block or two instead of the whole record, which keeps
// the cipher, the dearest step of a save, off the frame.
class RecordCipher {
public:
    std::string encrypt(std::string_view text);

private:
    // Replaces the cipher from byte from (a block boundary) on: to the end with the padding
    // when to is the end of text, else the whole blocks up to to.
    void encryptBlocks(std::string_view text, std::size_t from, std::size_t to);

    TripleDes::Key key{};
    std::string plain;  // the last text encrypted
    Bytes cipher;       // its cipher bytes, padding block included
};

}  // namespace mg
