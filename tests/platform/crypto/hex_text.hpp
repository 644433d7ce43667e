#pragma once
#include <span>
#include <string>

namespace mg::test {

// Bytes as lower-case hexadecimal, two digits each: how digests and cipher vectors are
// written down.
std::string hex(std::span<const unsigned char> bytes);

}  // namespace mg::test
