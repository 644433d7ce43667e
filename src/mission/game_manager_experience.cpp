#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/stored_count.hpp"

namespace mg {

namespace {

constexpr long long ExperiencePerLevel = 640;
constexpr long long ExperienceGrowth = 340;

// Stored levels and experience are 32-bit; the sums here are 64-bit so that no stored
// value overflows them. A stored level below 0 or beyond any that 32-bit experience
// reaches (about 3,500) is read as the nearest sane one, so the level loop stays short and
// its thresholds stay far inside 64 bits.
constexpr long long HighestLevel = 1'000'000;

int storedLevel() {
    const long long level = Prefs::getInt(keys::lastLevel);
    return static_cast<int>(level < 0 ? 0 : level > HighestLevel ? HighestLevel : level);
}

}  // namespace

long long GameManager::MultiPliyer(long long val) {
    if (val < 2) return 0;
    return val * (val - 1) / 2;
}

long long GameManager::levelThreshold(long long n) {
    return ExperiencePerLevel * n + ExperienceGrowth * MultiPliyer(n);
}

void GameManager::ShowLevelUp() {
    if (!Prefs::hasKey(keys::experience)) return;
    LastLevel = storedLevel();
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
