#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/ui_box.hpp"

namespace mg {

class SceneObject;

// Where the player has put one HUD button: pinned to a point of the screen (anchor, 0,0
// bottom left) with its own point (pivot) at position from it, in reference pixels of the
// 1080-high canvas, this big and this opaque.
struct HudButtonPlace {
    std::string name;
    glm::vec2 anchor{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    float side = 0.0f;  // the buttons are round: as wide as high
    float opacity = 1.0f;

    bool operator==(const HudButtonPlace&) const = default;
};

// A whole arrangement of the mission's buttons, and which hand holds the trigger: a
// left-handed player has the fire buttons under the left thumb and the move stick under
// the right one.
struct HudArrangement {
    bool leftHanded = false;
    std::vector<HudButtonPlace> buttons;

    bool operator==(const HudArrangement&) const = default;
    HudButtonPlace* find(std::string_view name);
};

namespace hudArrangement {

// A button the player enlarges stops at this size; one made fainter stops at this opacity,
// so that a button never disappears.
inline constexpr float MaxSide = 320.0f;
inline constexpr float MinOpacity = 0.25f;
// The screens an arrangement must hold on: 4:3, 16:9 and 21:9, 1080 reference pixels high.
inline constexpr float CanvasWidths[] = {1440.0f, 1920.0f, 2520.0f};

// The buttons (the direct children of the HUD with a Button), as they stand now.
HudArrangement capture(const SceneObject& hud);
// The mirror image across the screen's middle, for the other hand.
HudArrangement mirrored(const HudArrangement& arrangement);
// The button's rectangle on a canvas this wide.
UiBox box(const HudButtonPlace& place, float canvasWidth);
// Pinned again to the nearer side of a canvas this wide, staying where it is on it: a button
// moved across the middle keeps its distance to its own edge on a wider or narrower screen.
HudButtonPlace pinnedToNearerSide(const HudButtonPlace& place, float canvasWidth);
// Whether it is one the HUD can take: the same buttons as the defaults, none smaller than a
// thumb or larger than MaxSide, none fainter than MinOpacity, and on every screen of
// CanvasWidths each one whole on the screen and a thumb's gap from every other.
bool fits(const HudArrangement& arrangement, const HudArrangement& defaults);

// As the store keeps it ("hud 1 right; NAME ANCHOR PIVOT POSITION SIDE OPACITY; ...", the
// vectors as x y), and read back; nullopt for text that is not an arrangement.
std::string write(const HudArrangement& arrangement);
std::optional<HudArrangement> read(std::string_view text);

}  // namespace hudArrangement
}  // namespace mg
