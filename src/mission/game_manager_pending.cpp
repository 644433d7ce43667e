/*
 * Gives a group of GameManager methods bodies that do nothing, return 0 or finish at once. The
 * sibling files define the same methods with working bodies, and C++ allows a program one
 * definition of each, so a build can link either these or those.
 */
#include "mission/game_manager.hpp"

namespace mg {

void GameManager::StartTime() {}
void GameManager::CheckLevelFail() {}
// The co_return makes this a coroutine, so it yields a valid Sequence that ends without waiting.
Sequence GameManager::LevelFail() {
    co_return;
}
void GameManager::ShowPopup(int) {}
void GameManager::_ClosePopup() {}
void GameManager::_PurchaseWeaponButton() {}
void GameManager::_FreeRetryButton() {}
void GameManager::RevivePlayer() {}
void GameManager::CalculateScore() {}
void GameManager::UnlockNextLevel() {}
Sequence GameManager::GiveReward() {
    co_return;
}
void GameManager::_CollectButton() {}
Sequence GameManager::ShowLevelComplete() {
    co_return;
}
void GameManager::DisableLevelCompleteButtons() {}
Sequence GameManager::EnableLevelCompleteButtons() {
    co_return;
}
void GameManager::_FreeSecretButton() {}
void GameManager::SecretReward() {}
void GameManager::_CloseVideoRewardPanel() {}
void GameManager::ShowLevelUp() {}
long long GameManager::MultiPliyer(long long) {
    return 0;
}
long long GameManager::levelThreshold(long long) {
    return 0;
}
// With 0 for every layout, InitializeTime returns early and starts no timer.
int GameManager::countdownOfLayout(int) {
    return 0;
}
void GameManager::_SettingButton() {}
void GameManager::_CloseSettingButton() {}
void GameManager::_RestartButton() {}
void GameManager::_HomeButton() {}
void GameManager::_NextButton() {}
void GameManager::_SoundFxSlider(float) {}
void GameManager::_BackgroundMusicSlider(float) {}
void GameManager::_ControlSensitivitySlider(float) {}
void GameManager::_SprintSpeedSlider(float) {}
void GameManager::_AutoShoot(bool) {}
// Being empty, this makes no call to CheckLevelFail.
void GameManager::onPhysicsStep() {}

}  // namespace mg
