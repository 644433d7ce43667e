/*
 * Keeps the fight's on-screen readouts in step with the player, the kill count and the stored
 * supplies, and handles the use of an injection. UpdateText redraws the readouts from their
 * sources in one go, so code that changes one of those values calls it afterwards. Sound effects
 * pass through playEffect, which accepts a clip that was not loaded.
 */
#include <string>

#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/weapon.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

constexpr float InjectionHealth = 25.0f;

}  // namespace

void GameManager::ToggleFireButtons() {
    bool buttonsShown = true;
    if (SaveManager::Instance->state.autoShoot == 1) {
        // The toggle only shows the stored setting here; its own handler must not run.
        autoShoot->setIsOnWithoutNotify(true);
        // With automatic fire on, the fire buttons stay only for a sniper rifle; with it off they
        // are shown for every weapon.
        buttonsShown = isSniperRifle(Prefs::getInt(keys::selectedWeaponIndex));
    } else {
        autoShoot->setIsOnWithoutNotify(false);
    }
    leftFireButton->setActive(buttonsShown);
    rightFireButton->setActive(buttonsShown);
}

void GameManager::UpdateText() {
    const float hitPoints = fpsPlayer->hitPoints;
    playerHealthFillImage->setFillAmount(hitPoints / FullHealth);
    // The cast drops the fraction, so a health of 15.9 reads as 15%.
    playerHealthText->text = std::to_string(static_cast<int>(hitPoints)) + "%";
    remainingEnemyText->text = std::to_string(enemyKilled) + "/" + std::to_string(totalEnemies);
    remainingGrenadeText->text = std::to_string(Prefs::getInt(keys::grenade));
    remainingMedicKitText->text = std::to_string(Prefs::getInt(keys::injection));
}

void GameManager::ShowHeadShotText() {
    playEffect(headshot);
    animatedHeadShotText->setActive(true);
}

void GameManager::HideHeadShotText() {
    animatedHeadShotText->setActive(false);
}

void GameManager::AddHeadShot() {
    ++headShot;
}

void GameManager::ShowAlert(bool isMedicKitButton) {
    alertText->text.clear();
    alertText->text = isMedicKitButton ? "你没有足够的肾上腺素" : "你没有足够的手雷";
    alertText->object().setActive(true);
}

void GameManager::SetCrossHairColor(Color color) {
    crossHair->color = color;
}

void GameManager::_MedicKitButton() {
    playClick();
    const int injections = Prefs::getInt(keys::injection);
    if (injections <= 0) {
        ShowAlert(true);
        return;
    }
    // A reference, so the changes below reach the player's own health.
    float& hitPoints = fpsPlayer->hitPoints;
    // At full health the method leaves before the stored count is lowered, so no injection is
    // wasted. Otherwise a health of 40 becomes 65, and a sum above FullHealth is cut back to it.
    if (hitPoints == FullHealth) return;
    hitPoints += InjectionHealth;
    if (hitPoints > FullHealth) hitPoints = FullHealth;
    Prefs::setInt(keys::injection, injections - 1);
    UpdateText();
}

void GameManager::playEffect(const AudioClip* clip) const {
    // Without an audio backend the scene's clips are never loaded.
    if (clip) audioManager()->otherAudioSource->playOneShot(*clip);
}

}  // namespace mg
