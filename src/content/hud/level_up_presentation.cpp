/*
 * Pops the panel's pieces in one after another by scaling their rectangles and font sizes.
 * Enabling the panel resets its time, and each frame advances it and redraws every piece from the
 * size recorded by addPiece.
 */
#include "content/hud/level_up_presentation.hpp"

#include <algorithm>

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace mg {

void LevelUpPresentation::addPiece(SceneObject& piece, double at) {
    auto* rect = piece.get<RectTransform>();
    auto* text = piece.get<Text>();
    // The present size becomes the full size, so add a piece before anything has scaled it.
    pieces.push_back(
        {rect, rect ? rect->sizeDelta : glm::vec2(0.0f), text, text ? text->fontSize : 0.0f, at});
}

float LevelUpPresentation::scaleAt(double sinceBeat) {
    if (sinceBeat < 0.0) return 0.0f;
    // An ease that runs past its end and comes back: 0 at the beat, 1 once settled.
    const double u = std::min(sinceBeat / PopSeconds, 1.0) - 1.0;
    // u runs from -1 to 0. At -1 this is 1 - 3.2 + 2.2 = 0; it peaks near 1.15 about 0.16 seconds
    // in, and ends at exactly 1.
    return static_cast<float>(1.0 + (Back + 1.0) * u * u * u + Back * u * u);
}

void LevelUpPresentation::onEnable() {
    shown = 0.0;
    // Drawn at once so that pieces with a later beat are not seen at full size first.
    draw();
    if (animator) animator->setTrigger(Trigger);
}

void LevelUpPresentation::onFrame() {
    shown += engine().clock().frameDelta();
    draw();
}

void LevelUpPresentation::draw() {
    for (const Piece& piece : pieces) {
        const float scale = scaleAt(shown - piece.at);
        if (piece.rect) piece.rect->sizeDelta = piece.size * scale;
        if (piece.text) piece.text->fontSize = piece.fontSize * scale;
    }
}

}  // namespace mg
