#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class SceneObject;
class Text;

// One scene's free-gadget offers: remembers which gadget the player asked a video for,
// and shows the message that tells what was received.
class RewardedAds : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static inline RewardedAds* Instance = nullptr;

    SceneObject* rewardPanel = nullptr;
    Text* rewardText = nullptr;
    bool freeExplosive_G65 = false;
    bool freeAdrenaline_25 = false;

    ~RewardedAds() override;

    void _FreeExplosive_G65Button();
    void _FreeAdrenaline_25Button();
    void ShowRewardPanel();
    void _CloseButton();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void retire();
};

}  // namespace mg
