/*
 * Checks the two conversions from a script word to a number, scriptInteger and scriptReal. Both
 * take the word with a lowest and a highest value and throw ScriptNumberError when they refuse it.
 * The tests walk through tables of words; the integer table also holds the expected value or a
 * part of the error text.
 */
#include "app/script_numbers.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace mg {
namespace {

TEST(ScriptNumbers, IntegersTakeEveryThirtyTwoBitValueAndNothingElse) {
    struct Case {
        const char* word;
        int min, max;
        std::optional<int> value;  // nullopt: refused
        const char* error;
    };
    // Both bounds are included, so 2147483647 passes against INT_MAX and 2147483648 does not. The
    // notation of reals is allowed as long as the value is whole: "3.0" gives 3 and "1e3" gives
    // 1000. "1e300" still fits a double and fails on the range, whereas "1e400" is too large for a
    // double and is reported as not finite.
    const Case cases[] = {
        {"7", 0, INT_MAX, 7, ""},
        {"0", 0, INT_MAX, 0, ""},
        {"2147483647", INT_MIN, INT_MAX, INT_MAX, ""},
        {"-2147483648", INT_MIN, INT_MAX, INT_MIN, ""},
        {"3.0", 0, 10, 3, ""},
        {"1e3", 0, INT_MAX, 1000, ""},
        {"2147483648", INT_MIN, INT_MAX, std::nullopt, "out of range"},
        {"-2147483649", INT_MIN, INT_MAX, std::nullopt, "out of range"},
        {"5e9", INT_MIN, INT_MAX, std::nullopt, "out of range"},
        {"1e300", 0, INT_MAX, std::nullopt, "out of range"},
        {"1e400", 0, INT_MAX, std::nullopt, "not a finite number"},
        {"-1", 0, INT_MAX, std::nullopt, "out of range: it takes 0 to 2147483647"},
        {"1.5", 0, INT_MAX, std::nullopt, "not a whole number"},
        {"nan", 0, INT_MAX, std::nullopt, "not a finite number"},
        {"inf", 0, INT_MAX, std::nullopt, "not a finite number"},
        {"-infinity", INT_MIN, INT_MAX, std::nullopt, "not a finite number"},
        {"many", 0, INT_MAX, std::nullopt, "not a number"},
        {"", 0, INT_MAX, std::nullopt, "not a number"},
        {"7x", 0, INT_MAX, std::nullopt, "not a number"},
        {"+7", 0, INT_MAX, std::nullopt, "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        if (c.value) {
            EXPECT_EQ(scriptInteger(c.word, c.min, c.max), *c.value);
            // An accepted case ends here; what follows expects a throw.
            continue;
        }
        // The exception is caught by hand because its text is checked too. ADD_FAILURE is reached
        // only when the call returns.
        try {
            scriptInteger(c.word, c.min, c.max);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptNumberError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST(ScriptNumbers, RealsAreFiniteAndWithinTheirRange) {
    struct Case {
        const char* word;
        double min, max;
        bool accepted;
    };
    // LargestScriptReal lies between 3e38, which passes, and 1e39, which does not. The lower bound
    // has no tolerance, as -1e-9 is refused against 0, and hexadecimal is not read.
    const Case cases[] = {
        {"5.1", 0.0, 100.0, true},
        {"0", 0.0, 100.0, true},
        {"-0.5", -1.0, 1.0, true},
        {"3e38", -LargestScriptReal, LargestScriptReal, true},
        {"1e39", -LargestScriptReal, LargestScriptReal, false},
        {"100.5", 0.0, 100.0, false},
        {"-1e-9", 0.0, 100.0, false},
        {"nan", -LargestScriptReal, LargestScriptReal, false},
        {"-nan", -LargestScriptReal, LargestScriptReal, false},
        {"inf", -LargestScriptReal, LargestScriptReal, false},
        {"1e300", -LargestScriptReal, LargestScriptReal, false},
        {"0x10", -LargestScriptReal, LargestScriptReal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Only acceptance is checked for reals; the value returned is not compared.
        if (c.accepted)
            EXPECT_NO_THROW(scriptReal(c.word, c.min, c.max));
        else
            EXPECT_THROW(scriptReal(c.word, c.min, c.max), ScriptNumberError);
    }
}

}  // namespace
}  // namespace mg
