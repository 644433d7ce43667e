#pragma once
#include <cstddef>
#include <string_view>

namespace mg {

inline constexpr std::size_t MaxUrlLength = 4096;

// Whether the game may hand url to the system to open: an http or https address with a
// host, or a mailto or market address with something after the scheme; the scheme in any
// letter case. Every character must be printable ASCII (no space, no control character,
// no byte above 126: anything else must be percent-encoded), and the whole address at
// most MaxUrlLength long. Since the scheme comes first, an address can never be taken for
// an option of the program that opens it.
bool isOpenableUrl(std::string_view url);

}  // namespace mg
