/*
 * Decides whether an address may be opened, rejecting on the first failed test: length,
 * characters, then the scheme before the first colon. The scheme is looked up in a fixed table
 * whose entry says whether a host must follow or any non-empty remainder will do.
 */
#include "platform/services/url_policy.hpp"

#include <algorithm>
#include <array>

namespace mg {

namespace {

enum class Needs { Host, Anything };

struct Scheme {
    std::string_view name;
    Needs needs;
};

constexpr std::array Schemes = {
    Scheme{"http", Needs::Host},
    Scheme{"https", Needs::Host},
    Scheme{"mailto", Needs::Anything},
    Scheme{"market", Needs::Anything},
};

// A byte above 127 fails either way: as a signed char it is negative, as an unsigned one it
// exceeds 0x7f.
bool printableAscii(char c) {
    return c > ' ' && c < 0x7f;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// "//host" with a non-empty host, then a path, query or fragment or nothing.
bool startsWithHost(std::string_view rest) {
    if (!rest.starts_with("//")) return false;
    const std::string_view afterSlashes = rest.substr(2);
    // For "//a.b/c" this is 3 and the host is "a.b"; for "///c" it is 0 and the host is empty.
    // With no delimiter it is npos, and substr takes all that is left.
    const std::size_t hostEnd = afterSlashes.find_first_of("/?#");
    return afterSlashes.substr(0, hostEnd).size() > 0;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > MaxUrlLength) return false;
    if (!std::all_of(url.begin(), url.end(), printableAscii)) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view name = url.substr(0, colon);
    const std::string_view rest = url.substr(colon + 1);
    const auto scheme = std::find_if(Schemes.begin(), Schemes.end(),
                                     [&](const Scheme& s) { return sameLetters(s.name, name); });
    if (scheme == Schemes.end()) return false;
    return scheme->needs == Needs::Host ? startsWithHost(rest) : !rest.empty();
}

}  // namespace mg
