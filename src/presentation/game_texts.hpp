#pragma once
#include <span>
#include <string_view>

#include "platform/text/string_catalogue.hpp"

namespace mg {

// Every text the game shows, in Chinese as the code writes it and in English, by the part of
// the game that shows it. A new screen adds its texts to the table of its part; the test that
// walks every scene in English fails on a text left out.
std::span<const Translation> menuTexts();
std::span<const Translation> storeTexts();
std::span<const Translation> missionTexts();
std::span<const Translation> briefingTexts();
std::span<const Translation> noticeTexts();  // adverts, sharing, links, the save's notices

// The context of a word among exclusive choices in a settings row, where "关闭" is Off.
inline constexpr std::string_view ChoiceContext = "choice";

// The context of a word on a button that names what the button does, where "暂停" is Pause.
inline constexpr std::string_view ActionContext = "action";

// All of the tables above.
void addGameTexts(StringCatalogue& catalogue);

}  // namespace mg
