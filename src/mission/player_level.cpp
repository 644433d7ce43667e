#include "mission/player_level.hpp"

#include <string>

#include "mission/game_manager.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

void PlayerLevel::onStart() {
    if (!Prefs::hasKey(keys::experience)) {
        Prefs::setInt(keys::lastLevel, 0);
        level->text = "0";
        experience->text = "0 / 640";
        fillImage->setFillAmount(0.0f);
        return;
    }
    const int stored = Prefs::getInt(keys::lastLevel);
    const int shown = GameManager::storedPlayerLevel();
    if (shown == stored) {
        level->text = std::to_string(stored);
        experience->text = std::to_string(Prefs::getInt(keys::currentExp)) + "/ " +
                           std::to_string(Prefs::getInt(keys::next));
        fillImage->setFillAmount(Prefs::getFloat(keys::val));
        return;
    }
    // A level no play could have stored: the badge shows the one the experience gives, and
    // the experience inside it, as the next completed mission will store them.
    const long long inLevel = Prefs::getInt(keys::experience) - GameManager::levelThreshold(shown);
    const long long toNext =
        GameManager::levelThreshold(shown + 1) - GameManager::levelThreshold(shown);
    level->text = std::to_string(shown);
    experience->text = std::to_string(inLevel) + "/ " + std::to_string(toNext);
    fillImage->setFillAmount(static_cast<float>(inLevel) / static_cast<float>(toNext));
}

}  // namespace mg
