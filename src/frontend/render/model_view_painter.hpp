#pragma once
#include <glm/glm.hpp>

#include "platform/ui/ui_box.hpp"

namespace mg {

class ModelView;

// Draws the 3D model of a ModelView widget for the UI renderer, in the middle of its walk of
// a canvas. The world renderer is the one the front end uses.
class ModelViewPainter {
public:
    virtual ~ModelViewPainter() = default;

    // rect: the widget's rectangle in screen pixels (origin top left, y down); visible: the
    // part of it left by the clips above it; target: the size of the frame. The painter draws
    // into the bound framebuffer and may leave any other GL state changed: the UI renderer
    // sets its own again afterwards.
    virtual void paint(const ModelView& view, const UiBox& rect, const UiBox& visible,
                       glm::ivec2 target, double now) = 0;
};

}  // namespace mg
