#pragma once
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class Image;
class SceneObject;

// The dotted trail from each level's button to the next on the level map. The buttons get
// new heights each time the map opens, so the dots follow them whenever they have moved;
// the stretch already fought through is drawn in the accent colour.
class LevelTrail : public Component {
public:
    static constexpr int DotsPerGap = 3;

    SceneObject* content = nullptr;  // the level buttons, in order
    // DotsPerGap dots for each gap between neighbouring buttons, in order.
    std::vector<Image*> dots;

protected:
    void onLateFrame() override;

private:
    void layOut();
    std::vector<float> heights;  // the buttons' heights the dots were laid out for
};

}  // namespace mg
