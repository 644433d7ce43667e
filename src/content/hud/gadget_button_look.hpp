#pragma once
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class Image;
class Text;

// Greys a gadget button out while the count it shows is 0 (or less), and gives it back its
// colours once there is one to use. The button still takes presses: a press at 0 shows the
// mission's "not enough" alert.
class GadgetButtonLook : public Component {
public:
    Text* count = nullptr;
    Image* face = nullptr;
    Image* icon = nullptr;

    bool spent() const { return isSpent; }

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void show(bool nowSpent);

    Color faceColour, iconColour;
    bool isSpent = false;
};

}  // namespace mg
