#include "mission/level_up_controller.hpp"

namespace mg {

void LevelUpController::onEnable() {}
void LevelUpController::PlayMedal() {}
void LevelUpController::PlayNext() {}
void LevelUpController::PlayPrevious() {}
void LevelUpController::_ContinueButton() {}

}  // namespace mg
