/*
 * Compares the buttons' heights with those of the last layout in each late frame and, once one
 * differs, places and colours the dots again. The unlock keys are read only during such a layout.
 */
#include "content/widgets/level_trail.hpp"

#include "content/widgets/panel_widgets.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

namespace {

constexpr Color Travelled = theme::Amber;
constexpr Color Ahead = theme::TrailAhead;

glm::vec2 positionOf(const SceneObject& button) {
    const auto* place = button.get<RectTransform>();
    return place ? place->anchoredPosition : glm::vec2(0.0f);
}

}  // namespace

void LevelTrail::onLateFrame() {
    if (!content) return;
    const auto& buttons = content->children();
    // A changed number of buttons counts as a move by itself: resize fills new entries with 0,
    // which could equal a new button's height.
    bool moved = heights.size() != buttons.size();
    heights.resize(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float y = positionOf(*buttons[i]).y;
        moved = moved || heights[i] != y;
        heights[i] = y;
    }
    if (moved) layOut();
}

void LevelTrail::layOut() {
    const auto& buttons = content->children();
    // Written as gap + 1 < size because size() - 1 would wrap round for an empty list.
    for (std::size_t gap = 0; gap + 1 < buttons.size(); ++gap) {
        const glm::vec2 from = positionOf(*buttons[gap]);
        const glm::vec2 to = positionOf(*buttons[gap + 1]);
        const bool reached = Prefs::getInt(keys::levelUnlockedKey(static_cast<int>(gap) + 1)) == 1;
        for (int d = 0; d < DotsPerGap; ++d) {
            // With 3 dots a gap, gap 2's dot 1 is slot 7; its t is 0.50, between 0.34 and 0.66.
            const std::size_t slot = gap * DotsPerGap + static_cast<std::size_t>(d);
            if (slot >= dots.size()) return;
            // Spread over the stretch that the two badges leave uncovered.
            const float t = 0.34f + 0.16f * static_cast<float>(d);
            if (auto* place = dots[slot]->object().get<RectTransform>())
                place->anchoredPosition = glm::mix(from, to, t);
            dots[slot]->color = reached ? Travelled : Ahead;
        }
    }
}

}  // namespace mg
