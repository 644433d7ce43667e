#pragma once

namespace mg {

class GameManager;
class RewardedOffersPanel;
class SceneObject;

// One scene's free-gadget offers under root, an object named "RewardedAds" of its own (so
// that its message panel is RewardedAds/rewardPanel, apart from any other rewardPanel of
// the scene): the RewardedAds controller, the offers panel with 2 grenades and 2 adrenaline
// injections, each for a rewarded video, and the panel that tells what was received.
// control, already on root, opens and closes them.
void buildRewardedOffers(SceneObject& root, RewardedOffersPanel& control);

// The mission's offers, opened by the HUD's FreeGadgetsButton; play stands still behind them.
void buildMissionRewardedOffers(SceneObject& canvas, GameManager& game);

}  // namespace mg
