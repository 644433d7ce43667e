#include "app/script_numbers.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace mg {

namespace {

std::string quotedWord(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

std::string shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double finiteNumber(std::string_view word) {
    double value = 0.0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars reports a value too large for a double as out of range; it is a number,
    // only not one any command takes.
    if (result.ptr != word.data() + word.size() ||
        (result.ec != std::errc{} && result.ec != std::errc::result_out_of_range))
        throw ScriptNumberError(quotedWord(word) + " is not a number");
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value))
        throw ScriptNumberError(quotedWord(word) + " is not a finite number");
    return value;
}

void checkRange(std::string_view word, double value, double min, double max) {
    if (value < min || value > max)
        throw ScriptNumberError(quotedWord(word) + " is out of range: it takes " + shortest(min) +
                                " to " + shortest(max));
}

}  // namespace

double scriptReal(std::string_view word, double min, double max) {
    const double value = finiteNumber(word);
    checkRange(word, value, min, max);
    return value;
}

int scriptInteger(std::string_view word, int min, int max) {
    const double value = finiteNumber(word);
    if (value != std::floor(value))
        throw ScriptNumberError(quotedWord(word) + " is not a whole number");
    // Every 32-bit integer is exact in a double, so the range check is exact too.
    checkRange(word, value, min, max);
    return static_cast<int>(value);
}

}  // namespace mg
