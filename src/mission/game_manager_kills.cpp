#include <string>

#include "mission/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/analytics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/stored_count.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

// From this many enemies left (before the kill) the closing music plays.
constexpr int ClosingMusicEnemies = 2;
constexpr int PointsPerKill = 50;
constexpr int PointsPerHeadShot = 25;
constexpr float PointsPerMinute = 3.0f;
constexpr int LevelBonus = 100;
constexpr int SpDivisor = 40;
constexpr int GoldDivisor = 12;

}  // namespace

void GameManager::OnEnemyKilled() {
    AudioManager* audio = audioManager();
    if (totalEnemies - enemyKilled <= ClosingMusicEnemies && audio) {
        audio->backgroundMusicSouce->clip = gameplay_1;
        audio->backgroundMusicSouce->play();
    }
    ++enemyKilled;
    UpdateText();
    if (enemyKilled != totalEnemies) return;
    // A failure under way stands: the screen and the store tell of the failure, and the win
    // waits for a revive (ReviveFinished) to bring the player back to a field left empty.
    if (isLevelFailed) return;
    completeMission();
}

void GameManager::completeMission() {
    if (AudioManager* audio = audioManager()) {
        audio->backgroundMusicSouce->clip = gameplay_2;
        audio->backgroundMusicSouce->play();
    }
    isLevelCompleted = true;
    // Nothing leaves a won mission before its rewards are stored: the pause menu's way home
    // would skip the prize and the results.
    pauseButton->interactable = false;
    {
        // The reward and the unlock it pays for are kept together or not at all.
        const Prefs::WriteGroup reward;
        CalculateScore();
        UnlockNextLevel();
    }
    startSequence(GiveReward());
}

void GameManager::CalculateScore() {
    enemyKillAmountText->text = std::to_string(enemyKilled);
    headShotAmountText->text = std::to_string(headShot);
    levelBonus = LevelBonus;
    // The time term is single precision, as the reward has always been counted.
    const float minutes = (static_cast<float>(engine().clock().gameTime()) - startPlayTime) / 60.0f;
    // With 10 kills, 4 head shots and 2.5 minutes this is 500 + 100 + 7 + 100 = 707, the 7.5 for
    // time losing its fraction. Integer division then gives 17 sp and 58 gold.
    totalReward = enemyKilled * PointsPerKill + headShot * PointsPerHeadShot +
                  static_cast<int>(minutes * PointsPerMinute) + levelBonus;
    levelBonusAmountText->text = std::to_string(levelBonus);
    totalRewardText->text = std::to_string(totalReward);
    sp = totalReward / SpDivisor;
    gold = totalReward / GoldDivisor;
    goldText->text = std::to_string(gold);
    spText->text = std::to_string(sp);

    addToStoredCount(keys::experience, totalReward);
    addToStoredCount(keys::gold, gold);
    addToStoredCount(keys::secretPoints, sp);
}

void GameManager::UnlockNextLevel() {
    const int level = Prefs::getInt(keys::currentLevel);
    // The last level a stored number can name has no level after it to point to.
    const int next = clampedToInt(static_cast<long long>(level) + 1);
    // Finishing level 7 while 8 has no mark yet marks 7 and points nextLevel to 8. Replaying level
    // 3 when 4 is already marked changes neither, so nextLevel keeps its place.
    if (Prefs::getInt(keys::levelUnlockedKey(next)) != 1) {
        Prefs::setInt(keys::levelUnlockedKey(level), 1);
        Prefs::setInt(keys::nextLevel, next);
    }
    SaveManager::Instance->state.loadFirstTime = 1;
    SaveManager::Instance->Save();
}

}  // namespace mg
