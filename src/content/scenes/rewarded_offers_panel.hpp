#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class RewardedAds;
class SceneObject;
class Text;

// Opens and closes one scene's free-gadget offers. The back key closes the reward message,
// then the offers, but not while a video is on the screen; it goes to them before the
// screen behind sees it. The status line says whether a
// video can be watched now. The screen behind stays as it is; a scene that must stand
// still behind the offers says so through the three hooks (the mission does). When the
// screen that holds them goes away, the offers and the message go with it.
class RewardedOffersPanel : public Component {
public:
    RewardedAds* offers = nullptr;
    SceneObject* offersPanel = nullptr;
    Text* statusText = nullptr;

    void open();
    void close();
    // The back key: the reward message first, then the offers.
    void back();

protected:
    void onLateFrame() override;
    void onDisable() override;

    virtual bool mayOpen() const { return true; }
    virtual void coverScene() {}    // as the offers open
    virtual void uncoverScene() {}  // as they close
};

}  // namespace mg
