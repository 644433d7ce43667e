/*
 * Picks the starting language from the stored code, or from the locale environment variables when
 * none is stored.
 */
#include "player_data/language_choice.hpp"

#include <cstdlib>
#include <string_view>

#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

namespace {

constexpr std::string_view ChineseCode = "zh";
constexpr std::string_view EnglishCode = "en";

}  // namespace

Language LanguageChoice::startingLanguage() {
    // Any stored text other than "en", even an empty or damaged one, gives Chinese; the locale is
    // then not consulted.
    if (Prefs::hasKey(keys::language))
        return Prefs::getText(keys::language) == EnglishCode ? Language::English
                                                             : Language::Chinese;
    return languageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void LanguageChoice::keep(Language language) {
    Prefs::setText(keys::language, language == Language::English ? EnglishCode : ChineseCode);
}

}  // namespace mg
