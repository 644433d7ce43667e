#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Image;

// Turns a weapon's preview steadily: it shows the frames of a full turn one after another,
// each fading into the next, so that the turn looks smooth with few pictures. Every time the
// preview is shown it starts again from the still's view.
class StoreTurntable : public Component {
public:
    static constexpr double SecondsPerTurn = 9.0;

    int weaponIndex = 0;
    Image* current = nullptr;  // the frame reached
    Image* next = nullptr;     // drawn over it, fading in

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void draw();
    double turned = 0.0;  // turns since shown, 0 to 1
};

}  // namespace mg
