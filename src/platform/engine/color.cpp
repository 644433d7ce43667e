/*
 * Turns label text into a Color: a leading # selects the hex reader, and other text is looked up
 * in a fixed table of names. Both routes take their channels through Color::bytes, which divides
 * by 255, and both answer nullopt for text they cannot use rather than a default colour.
 */
#include "platform/engine/color.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace mg {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The web's names for the colours designers reach for in labels.
constexpr std::array<NamedColor, 24> namedColors{{
    {"aqua", Color::bytes(0, 255, 255)},     {"black", Color::bytes(0, 0, 0)},
    {"blue", Color::bytes(0, 0, 255)},       {"brown", Color::bytes(165, 42, 42)},
    {"cyan", Color::bytes(0, 255, 255)},     {"darkblue", Color::bytes(0, 0, 160)},
    {"fuchsia", Color::bytes(255, 0, 255)},  {"gold", Color::bytes(255, 215, 0)},
    {"gray", Color::bytes(128, 128, 128)},   {"green", Color::bytes(0, 128, 0)},
    {"grey", Color::bytes(128, 128, 128)},   {"lightblue", Color::bytes(173, 216, 230)},
    {"lime", Color::bytes(0, 255, 0)},       {"magenta", Color::bytes(255, 0, 255)},
    {"maroon", Color::bytes(128, 0, 0)},     {"navy", Color::bytes(0, 0, 128)},
    {"olive", Color::bytes(128, 128, 0)},    {"orange", Color::bytes(255, 165, 0)},
    {"purple", Color::bytes(128, 0, 128)},   {"red", Color::bytes(255, 0, 0)},
    {"silver", Color::bytes(192, 192, 192)}, {"teal", Color::bytes(0, 128, 128)},
    {"white", Color::bytes(255, 255, 255)},  {"yellow", Color::bytes(255, 255, 0)},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, and a plain char past 127 may
    // be negative, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns -1 for a character that is not a hex digit, so callers need only test the sign.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::fromName(std::string_view name) {
    for (const auto& entry : namedColors)
        if (equalsIgnoringCase(entry.name, name)) return entry.color;
    return std::nullopt;
}

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    // An even length also guarantees that hex[i + 1] exists in the loop below.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // In #FF8000 the first pair gives 15 * 16 + 15 = 255 and the second 8 * 16 + 0 = 128.
        channels[i / 2] = high * 16 + low;
    }
    return bytes(channels[0], channels[1], channels[2], channels[3]);
}

// Empty text goes to fromName, where it matches no entry.
std::optional<Color> Color::parse(std::string_view text) {
    return !text.empty() && text.front() == '#' ? fromHex(text) : fromName(text);
}

}  // namespace mg
