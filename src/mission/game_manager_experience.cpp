#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/stored_count.hpp"

namespace mg {

namespace {

constexpr long long ExperiencePerLevel = 640;
constexpr long long ExperienceGrowth = 340;

}  // namespace

long long GameManager::MultiPliyer(long long val) {
    if (val < 2) return 0;
    return val * (val - 1) / 2;
}

long long GameManager::levelThreshold(long long n) {
    return ExperiencePerLevel * n + ExperienceGrowth * MultiPliyer(n);
}

// Stored levels and experience are 32-bit and the thresholds 64-bit, so no stored value
// overflows them; 32-bit experience reaches no level above about 3,500, so the loop is short.
int GameManager::levelOfExperience(long long experience) {
    int level = 0;
    while (levelThreshold(level + 1) < experience) ++level;
    return level;
}

int GameManager::storedPlayerLevel() {
    const int reached = levelOfExperience(Prefs::getInt(keys::experience));
    const int stored = Prefs::getInt(keys::lastLevel);
    return stored >= 0 && stored <= reached ? stored : reached;
}

void GameManager::ShowLevelUp() {
    if (!Prefs::hasKey(keys::experience)) return;
    LastLevel = storedPlayerLevel();
    // A level no play could have stored is mended here, so that every display agrees.
    if (Prefs::getInt(keys::lastLevel) != LastLevel) Prefs::setInt(keys::lastLevel, LastLevel);
    CurrentExp = Prefs::getInt(keys::experience);
    Prefs::setInt(keys::previousLevel, LastLevel);

    for (long long b = static_cast<long long>(LastLevel) + 1; levelThreshold(b) < CurrentExp; ++b) {
        LastLevel = clampedToInt(b);
        Prefs::setInt(keys::lastLevel, LastLevel);
        levelup = true;
    }
    if (levelUpPanel && levelup) levelUpPanel->setActive(true);

    const long long inLevel = CurrentExp - levelThreshold(LastLevel);
    const long long toNext = ExperiencePerLevel + ExperienceGrowth * LastLevel;
    Prefs::setFloat(keys::val, static_cast<float>(inLevel) / static_cast<float>(toNext));
    Prefs::setInt(keys::next, clampedToInt(toNext));
    Prefs::setInt(keys::currentExp, clampedToInt(inLevel));
}

}  // namespace mg
