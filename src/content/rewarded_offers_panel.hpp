#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class GameManager;
class RewardedAds;
class SceneObject;
class Text;

// Opens and closes the mission's free-gadget offers. While the offers are open play
// stands still behind them, as behind the pause menu: the HUD and the enemy markers are
// hidden and game time stops, so nothing happens to the player during a video. The HUD's
// button opens them, and on the desktop the B key; the back key closes the reward message,
// then the offers, but not while a video is on the screen. The status line says whether a
// video can be watched now.
class RewardedOffersPanel : public Component {
public:
    GameManager* game = nullptr;
    RewardedAds* offers = nullptr;
    SceneObject* offersPanel = nullptr;
    Text* statusText = nullptr;

    void open();
    void close();

protected:
    void onLateFrame() override;

private:
    bool inPlay() const;
};

}  // namespace mg
