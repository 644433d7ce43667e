#include "mission/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

// From this many enemies left (before the kill) the closing music plays.
constexpr int ClosingMusicEnemies = 2;

}  // namespace

void GameManager::OnEnemyKilled() {
    if (totalEnemies - enemyKilled <= ClosingMusicEnemies) {
        if (AudioManager* audio = audioManager()) {
            audio->backgroundMusicSouce->clip = gameplay_1;
            audio->backgroundMusicSouce->play();
        }
    }
    ++enemyKilled;
    UpdateText();
    if (enemyKilled != totalEnemies) return;
    isLevelCompleted = true;
}

}  // namespace mg
