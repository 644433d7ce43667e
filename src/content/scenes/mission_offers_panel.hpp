#pragma once
#include "content/scenes/rewarded_offers_panel.hpp"

namespace mg {

class GameManager;

// The mission's free-gadget offers. While they are open play stands still behind them, as
// behind the pause menu: the HUD and the enemy markers are hidden and game time stops, so
// nothing happens to the player during a video. They open only in play (not during a
// failure, a revive or a won mission's end), from the HUD's button and on the desktop the B
// key.
class MissionOffersPanel : public RewardedOffersPanel {
public:
    GameManager* game = nullptr;

protected:
    void onLateFrame() override;
    bool mayOpen() const override;
    void coverScene() override;
    void uncoverScene() override;
};

}  // namespace mg
