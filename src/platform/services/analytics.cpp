/*
 * Turns an analytics value into text by visiting its variant with one overload per type, so a flag
 * reads as a word, not as 1.
 */
#include "platform/services/analytics.hpp"

#include <charconv>

namespace mg {

std::string analyticsText(const AnalyticsValue& value) {
    struct Text {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(double number) const {
            // Shortest form that reads back as the same double: 0.5, not 0.500000.
            char buffer[32];
            // The shortest form of a double fits in 24 characters, so the buffer cannot overflow.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
            return std::string(buffer, end);
        }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Text{}, value);
}

}  // namespace mg
