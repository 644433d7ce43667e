#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class MeshRenderer;
class RectTransform;

// Shows the shared material of its object's renderer on the interface: the layer (a
// picture and its twin one period to the right) slides left by the material's horizontal
// texture offset, a whole offset being one period, and wraps round, so that a material
// scrolled by code reads as a scrolling picture.
class MaterialLayer : public Component {
public:
    float period = 2520.0f;  // reference pixels

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    MeshRenderer* renderer = nullptr;
    RectTransform* place = nullptr;
    float start = 0.0f;
};

}  // namespace mg
