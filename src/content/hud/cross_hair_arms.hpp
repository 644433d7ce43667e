#pragma once
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class Image;

// Keeps the crosshair's arms in the colour of its centre, which the auto-shoot hook sets
// (red once an enemy has been in the sights).
class CrossHairArms : public Component {
public:
    std::vector<Image*> arms;

protected:
    void onLateFrame() override;
};

}  // namespace mg
