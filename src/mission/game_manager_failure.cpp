#include "mission/game_manager.hpp"

namespace mg {

void GameManager::InitializeTime() {}

void GameManager::ReviveFinished() {
    isLevelFailed = false;
}

}  // namespace mg
