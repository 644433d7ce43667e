#pragma once
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class RectTransform;
class SceneObject;

// Keeps the right thumb's buttons round the thumb: in their columns beside the fire button
// while it shows, and closed up into the corner where it stood while auto-shoot hides it, so
// that aim, reload, jump and the grenade stay under the thumb instead of beyond a gap.
class ThumbCluster : public Component {
public:
    struct Column {
        RectTransform* button = nullptr;
        float besideFire = 0.0f;  // its distance in from the right edge with the fire button
        float inCorner = 0.0f;    // and without it
    };

    SceneObject* fireButton = nullptr;
    std::vector<Column> columns;

    // Whether it moves the columns at all (not while the player has placed them), and from
    // which edge they are measured: the left one when the HUD is mirrored for the left hand.
    void follow(bool on, bool fromLeftEdge);

protected:
    void onLateFrame() override;

private:
    int placedFor = -1;  // 1 when placed beside the fire button, 0 without, -1 not yet
    bool following = true;
    bool fromLeft = false;
};

}  // namespace mg
