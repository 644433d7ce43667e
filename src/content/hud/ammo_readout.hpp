#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class AudioClip;
class FirstPersonPlayer;
class Image;
class SceneObject;
class Text;

// The rounds of the weapon in hand: the magazine large, the carried rounds beside it, by
// each fire button, or by the crosshair while auto-shoot has put the buttons away (under it
// at the hip, beside the sights while aiming, so that it never sits on them). A ring
// round the crosshair fills through a reload, and pulling the trigger of a weapon with
// nothing left to load clicks.
class AmmoReadout : public Component {
public:
    static constexpr double ClickEverySeconds = 0.4;
    // Where the readout by the crosshair stands from the screen's middle, in reference pixels.
    static constexpr glm::vec2 UnderCrossHair{0.0f, -86.0f};
    static constexpr glm::vec2 BesideSights{230.0f, -40.0f};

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
