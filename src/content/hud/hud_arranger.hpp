#pragma once
#include <vector>

#include "content/hud/hud_arrangement.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class RectTransform;
class Text;
class ThumbCluster;
class TouchControls;

// Puts the mission's buttons where the player arranged them (kept in the store), or where
// the HUD was built with, and mirrors the HUD for a left-handed player: the buttons, the
// status and ammo readouts beside them and the mini-map swap sides, and the move stick
// lands under the right thumb. It sits on the HUD: the buttons are its direct children.
class HudArranger : public Component {
public:
    TouchControls* touch = nullptr;
    ThumbCluster* thumb = nullptr;
    // What moves to the other side with the buttons for the other hand.
    std::vector<RectTransform*> followers;
    // While the editor is open the buttons stand as arranged, the thumb's columns included.
    bool editing = false;

    // Takes the HUD as built as the right-handed preset; call once the HUD is complete.
    void takeDefaults();
    const HudArrangement& defaults() const { return builtAs; }
    // The preset for one hand: the HUD as built, or its mirror image.
    HudArrangement preset(bool leftHanded) const;
    // The arrangement kept in the store when it fits this HUD, else the right-handed preset.
    HudArrangement stored() const;
    void store(const HudArrangement& arrangement) const;

    // Places everything as the arrangement says; one that does not fit is refused (false).
    bool apply(const HudArrangement& arrangement);
    // The same without asking whether it fits: a button while the editor's finger drags it.
    void place(const HudArrangement& arrangement);
    const HudArrangement& current() const { return applied; }

private:
    struct Follower {
        RectTransform* rect;
        glm::vec2 anchorMin, anchorMax, pivot, position;
    };
    void placeFollowers(bool leftHanded);

    HudArrangement builtAs;
    HudArrangement applied;
    std::vector<Follower> followersAsBuilt;
};

}  // namespace mg
