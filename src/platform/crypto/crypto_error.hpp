#pragma once
#include <stdexcept>
#include <string_view>

namespace mg {

// An OpenSSL call that cannot fail on valid input did fail: a missing provider or an
// exhausted allocator. The message names the call and carries OpenSSL's own reason.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The error for a failed call, with the reasons OpenSSL queued for this thread.
    static CryptoError last(std::string_view doing);
};

}  // namespace mg
