#pragma once
#include <array>
#include <string_view>

namespace mg {

// MD5 digests. The save record's cipher key is the digest of the pass phrase; MD5 serves
// here as a key derivation fixed by the stored format, not as a security measure.
class Md5 {
public:
    using Digest = std::array<unsigned char, 16>;

    static Digest digest(std::string_view data);
};

}  // namespace mg
