#pragma once
#include <stdexcept>
#include <string_view>

namespace mg {

// A number in a QA script that its command cannot take: not a number at all, not finite,
// not whole where a count is wanted, or outside the command's range. A "wait nan" that ran
// no frame would let the next expect pass untested, so none of these is read as zero.
struct ScriptNumberError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every value a command hands on to the game fits a float.
inline constexpr double LargestScriptReal = 3.4028234663852886e38;

// The whole word as a finite decimal number in [min, max].
double scriptReal(std::string_view word, double min = -LargestScriptReal,
                  double max = LargestScriptReal);
// The whole word as an integer in [min, max]: any 32-bit integer when the range allows it,
// written as digits or as a whole decimal ("7", "-2147483648", "3.0", "1e3").
int scriptInteger(std::string_view word, int min, int max);

}  // namespace mg
