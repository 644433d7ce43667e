/*
 * Turns numbers into element text and back. Parsing strips the surrounding white space, then one
 * leading plus, and hands the rest to a conversion that must consume all of it; floats are first
 * compared with the three special spellings.
 */
#include "player_data/xml_value.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace mg {

namespace {

// XML Schema collapses the white space around a number's text.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    // Empty or all-blank text becomes an empty view, which parseWhole then rejects.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// std::from_chars takes no leading plus; XML Schema numbers may carry one.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars rejects it instead of reading
    // -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
bool parseWhole(std::string_view text, T& value) {
    // Parsing into a local leaves the caller's value untouched on failure. The pointer check
    // refuses leftovers such as "12x", for which from_chars itself reports success.
    T parsed{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string XmlValue::format(int value) {
    return std::to_string(value);
}

std::string XmlValue::format(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so result.ptr marks where the text ends.
    return std::string(buffer, result.ptr);
}

bool XmlValue::parse(std::string_view text, int& value) {
    return parseWhole(withoutPlus(trimmed(text)), value);
}

bool XmlValue::parse(std::string_view text, float& value) {
    const std::string_view number = withoutPlus(trimmed(text));
    if (number == "INF") {
        value = std::numeric_limits<float>::infinity();
        return true;
    }
    if (number == "-INF") {
        value = -std::numeric_limits<float>::infinity();
        return true;
    }
    if (number == "NaN") {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    return parseWhole(number, value);
}

}  // namespace mg
