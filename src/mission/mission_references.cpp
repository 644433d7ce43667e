/*
 * Gives a ReferenceList the scene objects, clips and interface parts that three components hold,
 * each as a name and the member itself. The methods are const and only make these calls. A
 * reference member added to one of the classes stays out of its list until a line is added here.
 */
#include "mission/game_manager.hpp"
#include "mission/level_up_controller.hpp"
#include "mission/player_level.hpp"
#include "platform/engine/references.hpp"

namespace mg {

void GameManager::listReferences(ReferenceList& list) const {
    // Each name repeats its member's spelling. The compiler does not compare the two, so renaming
    // a member leaves the old text in place.
    list("fpsPlayer", fpsPlayer);
    list("fpsCamera", fpsCamera);
    list("mainCamera", mainCamera);
    // The eleven panels from here to loadingPanel are the ones ShowPanel switches off. It uses
    // them without a null test, so all must be set before a menu opens.
    list("fpsUICanvasPanel", fpsUICanvasPanel);
    list("settingPanel", settingPanel);
    list("hudEditorPanel", hudEditorPanel);
    list("levelPausePanel", levelPausePanel);
    list("levelFailPanel", levelFailPanel);
    list("levelCompleteLabel", levelCompleteLabel);
    list("levelCompletePanel", levelCompletePanel);
    list("levelUpPanel", levelUpPanel);
    list("rateUsPanel", rateUsPanel);
    list("rewardPanel", rewardPanel);
    list("loadingPanel", loadingPanel);
    list("animatedHeadShotText", animatedHeadShotText);
    list("scopeImage_1", scopeImage_1);
    list("scopeImage_2", scopeImage_2);
    // Each rifle has a plain and an upgraded model, and ShowScope tells from which one is active
    // which reticle to show.
    list("sniper_1", sniper_1);
    list("sniper_1_Updated", sniper_1_Updated);
    list("sniper_2", sniper_2);
    list("sniper_2_Updated", sniper_2_Updated);
    list("leftFireButton", leftFireButton);
    list("rightFireButton", rightFireButton);
    // OnEnemyKilled plays this clip when two or fewer enemies are left before the kill;
    // completeMission plays gameplay_2.
    list("gameplay_1", gameplay_1);
    list("gameplay_2", gameplay_2);
    list("headshot", headshot);
    list("gameOver", gameOver);
    list("getReady", getReady);
    list("medicKit", medicKit);
    list("remainingEnemyText", remainingEnemyText);
    list("remainingTimeText", remainingTimeText);
    list("remainingGrenadeText", remainingGrenadeText);
    list("remainingMedicKitText", remainingMedicKitText);
    list("playerHealthText", playerHealthText);
    list("alertText", alertText);
    list("playerHealthFillImage", playerHealthFillImage);
    list("crossHair", crossHair);
    list("autoShoot", autoShoot);
    list("soundFxSlider", soundFxSlider);
    list("backgroundMusicSlider", backgroundMusicSlider);
    // The name keeps the member's spelling, which differs from the controlSensitivity setting.
    list("controlSenstivitySlider", controlSenstivitySlider);
    list("sprintSpeedSlider", sprintSpeedSlider);
    list("enemyKillAmountText", enemyKillAmountText);
    list("headShotAmountText", headShotAmountText);
    list("levelBonusAmountText", levelBonusAmountText);
    list("totalRewardText", totalRewardText);
    list("goldText", goldText);
    list("spText", spText);
    list("freeSecretBonusButton", freeSecretBonusButton);
    list("homeButton", homeButton);
    list("restartButton", restartButton);
    list("nextButton", nextButton);
    list("freeSecretVideoButton", freeSecretVideoButton);
    list("videoRewardPanel", videoRewardPanel);
    list("rewardText", rewardText);
    // A list, not a single object: GiveReward picks an entry by the prize's display value, so its
    // order matters.
    list("rewards", rewards);
    list("levelFailReasonText", levelFailReasonText);
    list("freeRetryVideoButton", freeRetryVideoButton);
    list("popup", popup);
    list("popupImage", popupImage);
    list("levels", levels);
    // setHudIcons replaces this list with the markers it finds, so earlier contents last only
    // until the icons are first switched.
    list("hudIcons", hudIcons);
}

void LevelUpController::listReferences(ReferenceList& list) const {
    list("previousText", previousText);
    list("nextText", nextText);
    list("_canvas", _canvas);
    list("animationCamera", animationCamera);
    list("medal", medal);
    list("previous", previous);
    list("next", next);
    list("globalSource", globalSource);
}

// onStart writes to all three without a null test, so the badge needs each of them set before it
// starts.
void PlayerLevel::listReferences(ReferenceList& list) const {
    list("level", level);
    list("experience", experience);
    list("fillImage", fillImage);
}

}  // namespace mg
