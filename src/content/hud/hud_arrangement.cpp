/*
 * Treats an arrangement as plain data: it is captured from the HUD's buttons, mirrored, pinned
 * again, checked and turned to text and back. The checks rest on box, which turns anchor, pivot
 * and position into a rectangle on a canvas of a given width. read checks only the form of the
 * text, so its result has to pass fits before it is used on a HUD.
 */
#include "content/hud/hud_arrangement.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/hud/hud_layout.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/opacity.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

HudButtonPlace* HudArrangement::find(std::string_view name) {
    const auto it = std::find_if(buttons.begin(), buttons.end(),
                                 [name](const HudButtonPlace& b) { return b.name == name; });
    return it == buttons.end() ? nullptr : &*it;
}

namespace hudArrangement {
namespace {

constexpr float Height = 1080.0f;
constexpr std::string_view Heading = "hud 1";

// The larger of the gaps along the two axes, not the straight distance. Boxes level with each
// other that span x 0 to 100 and 130 to 200 give 30 across and a negative value up, so the result
// is 30.
float gapBetween(const UiBox& a, const UiBox& b) {
    const glm::vec2 apart = glm::max(a.min - b.max, b.min - a.max);
    return std::max(apart.x, apart.y);  // negative when they overlap
}

// Each button is compared with those already accepted, which covers every pair once. Both corners
// inside the canvas mean the whole box is inside.
bool holdsOn(const HudArrangement& arrangement, float width) {
    const UiBox canvas{{0.0f, 0.0f}, {width, Height}};
    std::vector<UiBox> boxes;
    for (const HudButtonPlace& b : arrangement.buttons) {
        const UiBox placed = box(b, width);
        if (!canvas.contains(placed.min) || !canvas.contains(placed.max)) return false;
        for (const UiBox& other : boxes)
            if (gapBetween(placed, other) < hud::MinGap) return false;
        boxes.push_back(placed);
    }
    return true;
}

bool unitInterval(glm::vec2 v) {
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

}  // namespace

// Takes the children in their order, which fits later compares by index. The minimum anchor and
// the width stand for the whole button, so it is expected to be pinned to a point and square; one
// without an Opacity counts as fully opaque.
HudArrangement capture(const SceneObject& hud) {
    HudArrangement arrangement;
    for (const auto& child : hud.children()) {
        const auto* rect = child->get<RectTransform>();
        if (!rect || !child->get<Button>()) continue;
        const auto* fade = child->get<Opacity>();
        arrangement.buttons.push_back({child->name, rect->anchorMin, rect->pivot,
                                       rect->anchoredPosition, rect->sizeDelta.x,
                                       fade ? fade->alpha : 1.0f});
    }
    return arrangement;
}

// Flips only the horizontal values. A button with anchor and pivot 1 and position -40, so 40 in
// from the right edge, gets 0, 0 and 40, the same distance from the left.
HudArrangement mirrored(const HudArrangement& arrangement) {
    HudArrangement mirror = arrangement;
    mirror.leftHanded = !arrangement.leftHanded;
    for (HudButtonPlace& b : mirror.buttons) {
        b.anchor.x = 1.0f - b.anchor.x;
        b.pivot.x = 1.0f - b.pivot.x;
        b.position.x = -b.position.x;
    }
    return mirror;
}

UiBox box(const HudButtonPlace& place, float canvasWidth) {
    const glm::vec2 size(place.side);
    const glm::vec2 min =
        place.anchor * glm::vec2(canvasWidth, Height) + place.position - place.pivot * size;
    return {min, min + size};
}

// On a 1920 canvas a button 200 wide, anchored and pivoted at 0.5 with position 600, spans 1460 to
// 1660. Its centre is right of the middle, so it gets anchor and pivot 1 and position 1660 - 1920
// = -260. A centre exactly on the middle goes right; the vertical values stay.
HudButtonPlace pinnedToNearerSide(const HudButtonPlace& place, float canvasWidth) {
    const UiBox now = box(place, canvasWidth);
    HudButtonPlace pinned = place;
    const float side = now.center().x < 0.5f * canvasWidth ? 0.0f : 1.0f;
    pinned.anchor.x = side;
    pinned.pivot.x = side;
    pinned.position.x = (side == 0.0f ? now.min.x : now.max.x) - side * canvasWidth;
    return pinned;
}

bool fits(const HudArrangement& arrangement, const HudArrangement& defaults) {
    // Equal sizes come first because the loop indexes both lists together; the names must also
    // match in order.
    if (arrangement.buttons.size() != defaults.buttons.size()) return false;
    for (std::size_t i = 0; i < defaults.buttons.size(); ++i) {
        const HudButtonPlace& b = arrangement.buttons[i];
        if (b.name != defaults.buttons[i].name) return false;
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        if (!(b.side >= hud::MinButton && b.side <= MaxSide)) return false;
        if (!(b.opacity >= MinOpacity && b.opacity <= 1.0f)) return false;
        if (!unitInterval(b.anchor) || !unitInterval(b.pivot)) return false;
        if (!std::isfinite(b.position.x) || !std::isfinite(b.position.y)) return false;
    }
    return std::all_of(std::begin(CanvasWidths), std::end(CanvasWidths),
                       [&arrangement](float width) { return holdsOn(arrangement, width); });
}

// Fields are parted by spaces and records by semicolons, so a button's name must contain neither.
// Numbers take the stream's default precision of six significant digits.
std::string write(const HudArrangement& arrangement) {
    std::ostringstream out;
    out << Heading << (arrangement.leftHanded ? " left" : " right");
    for (const HudButtonPlace& b : arrangement.buttons)
        out << "; " << b.name << ' ' << b.anchor.x << ' ' << b.anchor.y << ' ' << b.pivot.x << ' '
            << b.pivot.y << ' ' << b.position.x << ' ' << b.position.y << ' ' << b.side << ' '
            << b.opacity;
    return out.str();
}

std::optional<HudArrangement> read(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string record;
    if (!std::getline(in, record, ';')) return std::nullopt;
    std::istringstream head(record);
    std::string word, version, hand, rest;
    // A further word after the hand makes the heading invalid, just as a further field makes a
    // button's record invalid below. Empty text has already failed at the first getline.
    if (!(head >> word >> version >> hand) || (head >> rest) || word + " " + version != Heading)
        return std::nullopt;
    if (hand != "left" && hand != "right") return std::nullopt;
    HudArrangement arrangement;
    arrangement.leftHanded = hand == "left";
    while (std::getline(in, record, ';')) {
        std::istringstream fields(record);
        HudButtonPlace b;
        if (!(fields >> b.name >> b.anchor.x >> b.anchor.y >> b.pivot.x >> b.pivot.y >>
              b.position.x >> b.position.y >> b.side >> b.opacity) ||
            (fields >> rest))
            return std::nullopt;
        arrangement.buttons.push_back(std::move(b));
    }
    return arrangement;
}

}  // namespace hudArrangement
}  // namespace mg
