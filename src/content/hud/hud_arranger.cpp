/*
 * Carries arrangements between the store and the live HUD. takeDefaults has to run first, because
 * the presets, the fit check and the followers' mirrored places all derive from what it captures.
 * apply checks and then calls place, which writes to the buttons and moves the followers when the
 * hand changes.
 */
#include "content/hud/hud_arranger.hpp"

#include "content/hud/thumb_cluster.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/opacity.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {
namespace {

// A text's alignment seen in a mirror: left and right swap, the row stays.
Text::Alignment mirrored(Text::Alignment alignment) {
    // Relies on the alignments being numbered row by row, three columns each. Index 5 is column 2
    // of its row and becomes 5 - 2 + 0 = 3, while the middle column, such as 4, maps to itself.
    const auto index = static_cast<int>(alignment);
    constexpr int Columns = 3;
    return static_cast<Text::Alignment>(index - index % Columns + (Columns - 1 - index % Columns));
}

}  // namespace

void HudArranger::takeDefaults() {
    builtAs = hudArrangement::capture(object());
    applied = builtAs;
    followersAsBuilt.clear();
    for (RectTransform* rect : followers)
        if (rect)
            followersAsBuilt.push_back(
                {rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition});
}

HudArrangement HudArranger::preset(bool leftHanded) const {
    return leftHanded ? hudArrangement::mirrored(builtAs) : builtAs;
}

// Text that cannot be read, or that no longer matches the buttons as built, falls back to the
// right-handed preset, and the store is left as it is.
HudArrangement HudArranger::stored() const {
    const auto kept = hudArrangement::read(Prefs::getText(keys::hudLayout));
    return kept && hudArrangement::fits(*kept, builtAs) ? *kept : builtAs;
}

void HudArranger::store(const HudArrangement& arrangement) const {
    Prefs::setText(keys::hudLayout, hudArrangement::write(arrangement));
}

bool HudArranger::apply(const HudArrangement& arrangement) {
    if (!hudArrangement::fits(arrangement, builtAs)) return false;
    place(arrangement);
    return true;
}

// Buttons are looked up by name, and one that is not found is skipped. The comparison with the
// preset below is exact, so changing even one button's opacity stops the thumb's buttons from
// closing up.
void HudArranger::place(const HudArrangement& arrangement) {
    for (const HudButtonPlace& b : arrangement.buttons) {
        SceneObject* button = object().child(b.name);
        auto* rect = button ? button->get<RectTransform>() : nullptr;
        if (!rect) continue;
        rect->pinTo(b.anchor, b.position, glm::vec2(b.side));
        rect->pivot = b.pivot;
        auto* fade = button->get<Opacity>();
        if (!fade) fade = &button->add<Opacity>();
        fade->alpha = b.opacity;
    }
    // Only on a change of hand: the followers' text alignment is flipped from its present value,
    // so a second call for the same hand would turn it back.
    if (arrangement.leftHanded != applied.leftHanded) placeFollowers(arrangement.leftHanded);
    if (touch) touch->stickOnRight = arrangement.leftHanded;
    // The thumb's buttons close up round a hidden fire button only as a preset has them: a
    // button the player placed stays where it was put.
    if (thumb)
        thumb->follow(!editing && arrangement == preset(arrangement.leftHanded),
                      arrangement.leftHanded);
    // Set last, since the test for a change of hand above needs the previous arrangement.
    applied = arrangement;
}

// Starts from the places as built each time, so repeated switching adds up no error.
void HudArranger::placeFollowers(bool leftHanded) {
    for (const Follower& f : followersAsBuilt) {
        RectTransform& rect = *f.rect;
        rect.anchorMin = f.anchorMin;
        rect.anchorMax = f.anchorMax;
        rect.pivot = f.pivot;
        rect.anchoredPosition = f.position;
        if (leftHanded) {
            // The two anchors trade places as they are mirrored, which keeps the minimum below the
            // maximum: 0 to 0.3 becomes 0.7 to 1.
            rect.anchorMin.x = 1.0f - f.anchorMax.x;
            rect.anchorMax.x = 1.0f - f.anchorMin.x;
            rect.pivot.x = 1.0f - f.pivot.x;
            rect.anchoredPosition.x = -f.position.x;
        }
        if (auto* label = rect.object().get<Text>()) label->alignment = mirrored(label->alignment);
    }
}

}  // namespace mg
