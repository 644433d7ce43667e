#pragma once
#include <optional>
#include <string_view>

namespace mg {

// A linear RGBA colour, each channel 0 to 1, as the widgets, the world's shapes and its
// effects carry it.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    bool operator==(const Color&) const = default;

    // 0..255 channels, as designers write them.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    // "red", "orange", "grey"... case-insensitive; nullopt for a name we do not know.
    static std::optional<Color> fromName(std::string_view name);
    // "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); nullopt when malformed.
    static std::optional<Color> fromHex(std::string_view hex);
    // A name or a hex form, whichever the text is.
    static std::optional<Color> parse(std::string_view text);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product: a tint applied to a base colour.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace mg
