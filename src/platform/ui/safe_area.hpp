#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/input/screen_insets.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

// Keeps the widgets of its object out of what the display hides: each child placed in the
// object's rectangle (a button, a label, a corner cluster) is laid out in the part of it
// that the screen shows whole, clear of the cutout and of the rounded corners; a child that
// stretches across the rectangle's width or height (a dimmed backdrop, a full-screen flash,
// a bar along an edge) still reaches the screen's edges, and keeps its own widgets clear
// with a SafeArea of its own. The margins are the same on opposite edges, each the
// larger of the two, so that the layout stays centred on the screen (the crosshair under
// the view's centre) and the controls stay put when the phone is turned round and the notch
// changes sides.
class SafeArea : public Component {
public:
    // The margin along each edge, in screen pixels: its cutout's depth, and at least what
    // keeps a rectangle's corner inside a rounded corner of that radius. x: left and right,
    // y: top and bottom.
    static glm::vec2 margins(const ScreenInsets& insets);
    // The part of parent (reference space) clear of those margins, for a canvas of this
    // many reference pixels per screen pixel and this reference size.
    static UiBox clearOf(const UiBox& parent, glm::vec2 margins, glm::vec2 canvasSize);
};

}  // namespace mg
