/*
 * Ends a mission on a spent countdown or low health, and brings the player back from that ending.
 * CheckLevelFail compares totalTime and the player's hit points with the layout's fixed limits and
 * starts LevelFail when one is reached. That sequence sets isLevelFailed, shows the failure panel,
 * offers a locked weapon if there is one, and then stops time. Leaving for the main menu or
 * reviving starts time again; a revive needs RevivePlayer first and ReviveFinished after it.
 */
#include <string>

#include "gameplay/player/fade_overlay.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "mission/rewarded_video.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/stored_count.hpp"
#include "player_data/weapon.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

struct TimedLayout {
    int layout;
    int seconds;
};
// A layout absent from this table is untimed. An entry needs more than 0 seconds, because
// countdownOfLayout returns 0 for no countdown.
constexpr TimedLayout TimedLayouts[] = {{18, 80}, {21, 90}, {24, 110}, {26, 600}, {27, 800}};

// Below this health, with an injection in hand, the player is reminded of it once.
constexpr float ReminderHealth = 15.0f;
constexpr float DeadHealth = 1.0f;  // at or below it the player is out of the fight
const Color ReviveFadeColor = theme::Black;
constexpr float ReviveFadeSeconds = 1.5f;

// The two lines of a failure's reason.
std::string reasonText(const char* problem, const char* goal) {
    return std::string(problem) + "\n" + goal;
}

const std::string TimeReason = reasonText("时间已经结束了。", "及时杀死所有敌人。");
const std::string DeathReason = reasonText("你已阵亡。", "在生命耗尽前杀死所有敌人。");

// A health floor of a layout and the reason shown when the player falls to it.
struct HealthFloor {
    float health;
    std::string reason;
};

// Layouts without a case fall back to DeadHealth, which is how hasHealthFloor tells them apart.
// Layout 26 is also timed, so its mission can fail either way.
HealthFloor healthFloorOf(int layout) {
    switch (layout) {
        case 17:
            return {70.0f, reasonText("你的健康低于70%", "以70%的生命杀死所有敌人")};
        case 20:
            return {40.0f, reasonText("你的健康低于40%", "以40%生命值杀死所有敌人。")};
        case 23:
            return {25.0f, reasonText("你的健康低于25%", "以25%的生命值杀死所有敌人。")};
        case 26:
            return {10.0f, reasonText("你的健康低于10%", "以10%的生命杀死所有敌人")};
        case 28:
            return {15.0f, reasonText("你的健康低于15%", "以15%的生命杀死所有敌人。")};
        case 29:
            return {20.0f, reasonText("你的健康低于20%", "以20%的生命值杀死所有敌人。")};
        default:
            return {DeadHealth, DeathReason};
    }
}

}  // namespace

int GameManager::countdownOfLayout(int layout) {
    for (const TimedLayout& timed : TimedLayouts)
        if (timed.layout == layout) return timed.seconds;
    return 0;
}

float GameManager::healthFloorOfLayout(int layout) {
    return healthFloorOf(layout).health;
}

bool GameManager::hasHealthFloor(int layout) {
    return healthFloorOf(layout).health > DeadHealth;
}

void GameManager::InitializeTime() {
    const int countdown = countdownOfLayout(levelIndex);
    // An untimed layout gets no ticks and totalTime is left alone, so timeIsOut has to look at the
    // table as well as the count.
    if (countdown == 0) return;
    totalTime = countdown;
    // Never cancelled: it keeps counting below zero after the mission has ended.
    startRepeating([this] { StartTime(); }, 1.0, 1.0);
}

void GameManager::StartTime() {
    // The text is written before the count drops: in layout 18 the first tick shows 80 and leaves
    // 79, and the 80th shows 1 and leaves 0, which is when the time is out.
    remainingTimeText->text = "TIME LEFT: " + std::to_string(totalTime);
    --totalTime;
}

void GameManager::onPhysicsStep() {
    if (Instance != this) return;
    // Either flag ends the checking, so a mission already won cannot fail and a failure under way
    // is not started again.
    if (!isLevelFailed && !isLevelCompleted) CheckLevelFail();
}

void GameManager::CheckLevelFail() {
    const float health = fpsPlayer->hitPoints;
    if (health <= ReminderHealth && !isMedicKitSoundPlayed && Prefs::getInt(keys::injection) > 0) {
        isMedicKitSoundPlayed = true;
        playEffect(medicKit);
    }

    // Time comes before health, so when both run out in the same step the player reads the time
    // reason. AutoplayReferee::failureCause keeps the same order.
    if (timeIsOut()) {
        levelFailReason = TimeReason;
        startSequence(LevelFail());
        return;
    }
    const HealthFloor floor = healthFloorOf(levelIndex);
    // The floor itself already fails: in layout 17, health of 70 ends the mission and 70.5 does
    // not.
    if (health > floor.health) return;
    levelFailReason = floor.reason;
    startSequence(LevelFail());
}

bool GameManager::timeIsOut() const {
    return countdownOfLayout(levelIndex) > 0 && totalTime <= 0;
}

Sequence GameManager::LevelFail() {
    addToStoredCount(keys::death, 1);
    playEffect(gameOver);
    // Set before the first wait, so the physics steps during the pause skip the failure check.
    isLevelFailed = true;
    co_await wait(0.5);

    mainCamera->farClip = MenuFarClip;
    DisableHudIcons();
    // Once the time is out a revive could only fail again at once: no retry is offered.
    freeRetryVideoButton->object().setActive(!timeIsOut());
    // The button can be visible yet disabled: the line above decides whether a retry makes sense,
    // this one whether a video is there to play.
    freeRetryVideoButton->interactable = RewardedVideo::ready();
    levelFailReasonText->text = levelFailReason;
    ShowPanel(levelFailPanel);
    co_await wait(0.15);

    lockedWeaponIndexes.clear();
    for (int i = 0; i < WeaponCount; ++i)
        if (Prefs::getInt(keys::weaponUnlockedKey(i)) != 1) lockedWeaponIndexes.push_back(i);
    // A single locked weapon needs no draw, and with none left no pop-up appears.
    if (lockedWeaponIndexes.size() >= 2) {
        const int drawn = engine().random().range(0, static_cast<int>(lockedWeaponIndexes.size()));
        ShowPopup(lockedWeaponIndexes[static_cast<std::size_t>(drawn)]);
    } else if (lockedWeaponIndexes.size() == 1) {
        ShowPopup(lockedWeaponIndexes.front());
    }
    co_await wait(0.15);

    // Time stops last, once the panel and any pop-up are up. The ways out of this screen must set
    // the scale back to 1, as RevivePlayer and _PurchaseWeaponButton do.
    engine().clock().setTimeScale(0.0);
}

void GameManager::ShowPopup(int index) {
    // The index is static, so it outlives this controller when the purchase button loads the main
    // menu.
    currentPopupIndex = index;
    // An index without a picture throws here, before the pop-up is shown.
    popupImage->picture = popupSprites.at(static_cast<std::size_t>(index));
    popup->setActive(true);
}

void GameManager::_ClosePopup() {
    audioManager()->BackButtonClick();
    popup->setActive(false);
}

void GameManager::_PurchaseWeaponButton() {
    engine().clock().setTimeScale(1.0);
    mainCamera->farClip = PlayFarClip;
    loadingPanel->setActive(true);
    playClick();
    // Also static, so the request is still set after the scene change.
    purchaseButtonPresed = true;
    engine().loadScene(scenes::mainMenu);
}

void GameManager::_FreeRetryButton() {
    playClick();
    // Tested again at the tap, before live() is dereferenced; without a video the tap only clicks.
    if (!RewardedVideo::ready()) return;
    // Disabled before the video is requested, so a second tap cannot ask for another.
    freeRetryVideoButton->interactable = false;
    freeRetryButtonPressed = true;
    RewardedVideo::live()->ShowRewardedVideoAd();
}

// Undoes what LevelFail did to time, the camera and the HUD, but leaves isLevelFailed set, so the
// player cannot fail again while the fade runs.
void GameManager::RevivePlayer() {
    engine().clock().setTimeScale(1.0);
    mainCamera->farClip = PlayFarClip;
    playClick();
    EnableHudIcons();
    fpsUICanvasPanel->setActive(true);
    levelFailPanel->setActive(false);
    fpsPlayer->fade->Fade(ReviveFadeColor, ReviveFadeSeconds, FadeOverlay::Mode::FadeOut);
}

void GameManager::ReviveFinished() {
    // Failure checks resume with the next physics step, so health must be above the layout's floor
    // by now or the mission fails again.
    isLevelFailed = false;
    // Every enemy fell while the failure ran: the revive brings the player back to the win.
    if (enemyKilled >= totalEnemies && !isLevelCompleted) completeMission();
}

}  // namespace mg
