#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class AudioClip;
class FirstPersonPlayer;
class Image;
class SceneObject;
class Text;

// The rounds of the weapon in hand: the magazine large, the carried rounds beside it, by
// each fire button, or by the crosshair while auto-shoot has put the buttons away. A ring
// round the crosshair fills through a reload, and pulling the trigger of a weapon with
// nothing left to load clicks.
class AmmoReadout : public Component {
public:
    static constexpr double ClickEverySeconds = 0.4;

    FirstPersonPlayer* player = nullptr;
    SceneObject* fireButton = nullptr;  // the buttons show and hide together
    std::vector<Text*> byFireButtons;
    Text* byCrossHair = nullptr;
    SceneObject* reloadRing = nullptr;  // shown through a reload
    Image* reloadFill = nullptr;        // its part done
    const AudioClip* emptyClick = nullptr;

    // "24 / 90": the magazine, then the carried rounds in a smaller size.
    static std::string readout(int inMagazine, int carried);

protected:
    void onLateFrame() override;

private:
    void showTexts(bool byButtons, bool byCross);
    void clickIfEmpty(bool triggerHeld, bool dry, double now);

    std::string shown;
    int shownMagazineSize = -1;
    double lastClick = -1.0e9;
};

}  // namespace mg
