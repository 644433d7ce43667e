/*
 * Gathers the game's Chinese and English text tables into one string catalogue. Five tables come
 * from other functions as spans over constant arrays, while the numerals are built here on first
 * use and then kept for the whole run. The catalogue receives one table at a time, the numerals
 * last.
 */
#include "presentation/game_texts.hpp"

#include <array>
#include <string>
#include <string_view>

namespace mg {

namespace {

constexpr std::size_t HighestNumeral = 99;

// 1 to 99 in Chinese numerals ("十", "十五", "二十"), as the briefings tell a count, and their
// English in figures.
std::span<const Translation> numeralTexts() {
    struct Written {
        std::string chinese, english;
    };
    static const std::array<Written, HighestNumeral> written = [] {
        constexpr std::array<std::string_view, 10> Digits{"",   "一", "二", "三", "四",
                                                          "五", "六", "七", "八", "九"};
        std::array<Written, HighestNumeral> texts;
        for (std::size_t n = 1; n <= HighestNumeral; ++n) {
            std::string chinese;
            if (n >= 10) {
                // The tens digit is written from 20 on: 15 gives "十五", while 42 gives "四", "十" and
                // "二".
                if (n >= 20) chinese += Digits[n / 10];
                chinese += "十";
            }
            chinese += Digits[n % 10];
            texts[n - 1] = {std::move(chinese), std::to_string(n)};
        }
        return texts;
    }();
    // These entries view the strings held in written, so both arrays are static and written has to
    // be built first.
    static const std::array<Translation, HighestNumeral> table = [] {
        std::array<Translation, HighestNumeral> entries;
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = {written[i].chinese, written[i].english};
        return entries;
    }();
    return table;
}

}  // namespace

void addGameTexts(StringCatalogue& catalogue) {
    for (const auto table : {menuTexts(), storeTexts(), missionTexts(), briefingTexts(),
                             noticeTexts(), numeralTexts()})
        catalogue.add(table);
}

}  // namespace mg
