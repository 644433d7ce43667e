/*
 * Presents a won mission: the completion label, a special prize if the level has one, then the
 * results with their optional video bonus. completeMission has stored the score before it starts
 * GiveReward, so the sequences here add only the prize and the bonus. GiveReward goes on to
 * ShowLevelComplete by itself, or stops at the prize panel and leaves that step to _CollectButton.
 * SecretReward works on the sp and gold that CalculateScore left in the members.
 */
#include <string>
#include <string_view>

#include "balance/special_rewards.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "mission/rewarded_video.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/analytics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/stored_count.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

// Grenades are written before injections, as the prize table lists them.
void grantSpecialReward(const SpecialReward& reward) {
    // Groups the writes below, so the weapon's unlocked, equipped and selected values are stored
    // together.
    const Prefs::WriteGroup together;
    if (reward.grenades > 0) addToStoredCount(keys::grenade, reward.grenades);
    if (reward.injections > 0) addToStoredCount(keys::injection, reward.injections);
    if (reward.weapon) {
        Prefs::setInt(keys::weaponUnlockedKey(SpecialRewardWeapon), 1);
        Prefs::setInt(keys::weaponEquippedKey(SpecialRewardWeapon), 1);
        Prefs::setInt(keys::selectedWeaponIndex, SpecialRewardWeapon);
    }
}

// The layouts whose results ask an unrated player for a rating.
bool asksForRating(int layout) {
    return layout == 5 || layout == 10 || layout == 15 || layout == 20;
}

const std::string GoldDoubled = "您已获得<size=70><color=orange>双倍金币!</color></size>";
const std::string SpDoubled = "您已获得<size=70><color=orange>双倍硬币!</color></size>";
// The 2 here and in TwoGrenades is plain text; SecretReward passes its own 2 to the store, so the
// two must be changed together.
const std::string TwoInjections = "您已获得<size=70><color=orange>2 肾上腺素</color></size>";
const std::string TwoGrenades = "您已获得<size=70><color=orange>2 手雷</color></size>";

}  // namespace

Sequence GameManager::GiveReward() {
    co_await wait(2.0);
    ShowPanel(levelCompleteLabel);
    co_await wait(2.0);
    levelCompleteLabel->setActive(false);
    // currentLevel still names the level just won, since _NextButton moves it on later. A null
    // result means the level has no special prize.
    if (const SpecialReward* reward = specialReward(Prefs::getInt(keys::currentLevel))) {
        // The display value is the index, so the order of the rewards list must match it.
        rewards.at(static_cast<std::size_t>(reward->display))->setActive(true);
        rewardPanel->setActive(true);
        // Stored as the panel appears, not when the collect button is pressed, so leaving at this
        // point does not lose the prize.
        grantSpecialReward(*reward);
        audioManager()->YoureWelcomeClick();
        co_return;  // the collect button continues
    }
    startSequence(ShowLevelComplete());
}

void GameManager::_CollectButton() {
    playClick();
    rewardPanel->setActive(false);
    startSequence(ShowLevelComplete());
}

Sequence GameManager::ShowLevelComplete() {
    if (Analytics* analytics = services().analytics)
        analytics->customEvent("LevelComplete", {{"V119", Prefs::getInt(keys::currentLevel)},
                                                 {"Death", Prefs::getInt(keys::death)}});
    // Reset only after the event above has read the count; the other order would report 0 deaths.
    Prefs::setInt(keys::death, 0);
    // The four buttons stay hidden until EnableLevelCompleteButtons shows them.
    DisableLevelCompleteButtons();
    freeSecretVideoButton->interactable = RewardedVideo::ready();
    co_await wait(0.5);
    mainCamera->farClip = MenuFarClip;
    ShowPanel(levelCompletePanel);
    // The fade overlay is not one of ShowPanel's panels, so it has to be switched off separately.
    fpsPlayer->fadeOverlayObject->setActive(false);
}

void GameManager::DisableLevelCompleteButtons() {
    for (SceneObject* button : {freeSecretBonusButton, homeButton, restartButton, nextButton})
        button->setActive(false);
}

Sequence GameManager::EnableLevelCompleteButtons() {
    for (SceneObject* button : {freeSecretBonusButton, homeButton, restartButton, nextButton})
        button->setActive(true);
    ShowLevelUp();
    co_await wait(0.15);
    // The rating panel is switched on directly rather than through ShowPanel, which would hide the
    // results beneath it.
    if (asksForRating(levelIndex) && Prefs::getInt(keys::isRated) == 0)
        rateUsPanel->setActive(true);
}

void GameManager::_FreeSecretButton() {
    playClick();
    // Asked again because the button's state dates from ShowLevelComplete. A true answer also
    // means live() is not null below.
    if (!RewardedVideo::ready()) return;
    freeSecretVideoButton->interactable = false;
    freeSecretButtonPressed = true;
    RewardedVideo::live()->ShowRewardedVideoAd();
}

void GameManager::SecretReward() {
    switch (engine().random().range(0, 4)) {
        case 0:
            // CalculateScore has already stored sp once, so adding it once more makes the double.
            // A reward of 600 gives sp 15: 15 more is stored, then 30 is shown. Doubling before
            // the store would add 30, three times the amount in all. Gold below works the same
            // way.
            addToStoredCount(keys::secretPoints, sp);
            rewardText->text = SpDoubled;
            sp *= 2;
            spText->text = std::to_string(sp);
            break;
        case 1:
            addToStoredCount(keys::gold, gold);
            rewardText->text = GoldDoubled;
            gold *= 2;
            goldText->text = std::to_string(gold);
            break;
        case 2:
            addToStoredCount(keys::injection, 2);
            rewardText->text = TwoInjections;
            break;
        // Takes each draw other than 0, 1 and 2.
        default:
            addToStoredCount(keys::grenade, 2);
            rewardText->text = TwoGrenades;
            break;
    }
    videoRewardPanel->setActive(true);
}

void GameManager::_CloseVideoRewardPanel() {
    audioManager()->BackButtonClick();
    videoRewardPanel->setActive(false);
}

}  // namespace mg
