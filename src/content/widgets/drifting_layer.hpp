#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class RectTransform;

// Slides a backdrop layer sideways at a steady pace and wraps it round, so that two
// copies side by side (the layer and its twin one period to the right) scroll for ever.
class DriftingLayer : public Component {
public:
    float speed = 20.0f;     // reference pixels a second, leftwards
    float period = 2520.0f;  // how far it goes before it is back where it started

protected:
    void onCreate() override;
    void onFrame() override;

private:
    RectTransform* place = nullptr;
    float start = 0.0f;
    float travelled = 0.0f;
};

}  // namespace mg
