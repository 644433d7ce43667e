#pragma once
#include <string>
#include <string_view>

namespace mg {

// The text of a stored record's value elements: integers in decimal, floats in XML Schema
// float form. A float is written in its shortest form that reads back to the same value
// (0.75, 7.5, 2; an exponent form such as 1e+20 for very large or small values).
class XmlValue {
public:
    static std::string format(int value);
    static std::string format(float value);
    // False, leaving value alone, unless the whole text (surrounding white space aside) is
    // one value of the type: an optional sign and decimal digits for an integer in range;
    // a decimal or exponent form, INF, -INF or NaN for a float.
    static bool parse(std::string_view text, int& value);
    static bool parse(std::string_view text, float& value);
};

}  // namespace mg
