#pragma once

namespace mg {

class GameManager;
class SceneObject;

// The mission's free-gadget offers, under an object "RewardedAds" of its own (so that its
// message panel is RewardedAds/rewardPanel, apart from the mission controller's
// rewardPanel): the offers panel with 2 grenades and 2 adrenaline injections, each for a
// rewarded video, and the panel that tells what was received. The HUD's FreeGadgetsButton
// opens the offers.
void buildRewardedOffers(SceneObject& canvas, GameManager& game);

}  // namespace mg
