#pragma once
#include "platform/text/string_catalogue.hpp"

namespace mg {

// The player's language, kept in the store so that it holds from one start to the next.
class LanguageChoice {
public:
    // The language the player chose in the settings. Until they choose one, the system's
    // locale picks it at each start: English when it is English, Chinese otherwise. Nothing is
    // written before the player chooses, so a start leaves the store as it found it.
    static Language startingLanguage();
    static void keep(Language language);
};

}  // namespace mg
