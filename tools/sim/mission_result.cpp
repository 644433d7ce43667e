/*
 * Writes a mission result as one line of key=value words and reads such a line back. fromLine
 * takes the words in whatever order, but an unknown key, an unreadable number or a wrong count of
 * words makes it give up the whole line instead of returning a partly filled result.
 */
#include "sim/mission_result.hpp"

#include <charconv>
#include <sstream>
#include <string_view>

namespace mg::sim {

namespace {

// Succeeds only when the number spans the whole text: 12 is read, while 12s, +12 and an empty
// value are refused, as is a number too large for its type.
template <typename Number>
bool readNumber(std::string_view text, Number& into) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string MissionResult::toLine() const {
    std::ostringstream line;
    // The reader splits at white space, so a reason must not contain any; an empty one is written
    // as a dash, which fromLine turns back. The stream's default precision keeps six significant
    // digits: 123.4567 seconds come back as 123.457.
    line << "layout=" << layout << " profile=" << profile << " won=" << (won ? 1 : 0)
         << " reason=" << (reason.empty() ? "-" : reason) << " seconds=" << seconds
         << " health=" << health << " kills=" << kills << " enemies=" << enemies
         << " headshots=" << headShots << " points=" << points << " gold=" << gold << " sp=" << sp;
    return line.str();
}

std::optional<MissionResult> MissionResult::fromLine(const std::string& line) {
    MissionResult result;
    // Stays -1 when no won field is read, which the last check refuses like any value but 0 and 1.
    int wonFlag = -1;
    int fields = 0;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string_view key = std::string_view(word).substr(0, equals);
        const std::string_view value = std::string_view(word).substr(equals + 1);
        bool read = true;
        if (key == "layout")
            read = readNumber(value, result.layout);
        else if (key == "profile")
            read = readNumber(value, result.profile);
        else if (key == "won")
            read = readNumber(value, wonFlag);
        else if (key == "reason")
            result.reason = value == "-" ? "" : std::string(value);
        else if (key == "seconds")
            read = readNumber(value, result.seconds);
        else if (key == "health")
            read = readNumber(value, result.health);
        else if (key == "kills")
            read = readNumber(value, result.kills);
        else if (key == "enemies")
            read = readNumber(value, result.enemies);
        else if (key == "headshots")
            read = readNumber(value, result.headShots);
        else if (key == "points")
            read = readNumber(value, result.points);
        else if (key == "gold")
            read = readNumber(value, result.gold);
        else if (key == "sp")
            read = readNumber(value, result.sp);
        else
            return std::nullopt;
        if (!read) return std::nullopt;
        ++fields;
    }
    // Has to equal the number of pairs toLine writes; a new field needs a change there, in the key
    // chain above and here.
    constexpr int FieldCount = 12;
    if (fields != FieldCount || (wonFlag != 0 && wonFlag != 1)) return std::nullopt;
    result.won = wonFlag == 1;
    return result;
}

}  // namespace mg::sim
