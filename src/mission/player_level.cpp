/*
 * Writes stored progress into two texts and a fill image at start, or a fixed zero state when no
 * experience is stored.
 */
#include "mission/player_level.hpp"

#include <string>

#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

void PlayerLevel::onStart() {
    if (!Prefs::hasKey(keys::experience)) {
        // The experience key stays absent, so this branch repeats at later starts until that key
        // is stored.
        Prefs::setInt(keys::lastLevel, 0);
        level->text = "0";
        experience->text = "0 / 640";
        fillImage->setFillAmount(0.0f);
        return;
    }
    level->text = std::to_string(Prefs::getInt(keys::lastLevel));
    experience->text = std::to_string(Prefs::getInt(keys::currentExp)) + "/ " +
                       std::to_string(Prefs::getInt(keys::next));
    fillImage->setFillAmount(Prefs::getFloat(keys::val));
}

}  // namespace mg
