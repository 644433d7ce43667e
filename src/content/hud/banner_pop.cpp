/*
 * Text size and opacity follow from the time since the banner was last enabled, which restarts at
 * zero on each showing.
 */
#include "content/hud/banner_pop.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/ui/text.hpp"

namespace mg {

// 1.8 at 0 s, 1.4 at 0.09 s, 1 from 0.18 s on.
float BannerPop::scaleAt(double shown) {
    const double settled = std::clamp(shown / PopSeconds, 0.0, 1.0);
    return static_cast<float>(PopScale + (1.0 - PopScale) * settled);
}

// Full until 0.88 s, half at 1.13 s, gone at 1.38 s.
float BannerPop::opacityAt(double shown) {
    return static_cast<float>(
        1.0 - std::clamp((shown - PopSeconds - HoldSeconds) / FadeSeconds, 0.0, 1.0));
}

void BannerPop::onCreate() {
    label = object().get<Text>();
    if (!label) return;
    // Kept before the first draw, which overwrites both; scaling the label's current values would
    // compound each frame.
    fontSize = label->fontSize;
    opacity = label->color.a;
}

void BannerPop::onEnable() {
    shown = 0.0;
    draw();
}

void BannerPop::onFrame() {
    shown += engine().clock().frameDelta();
    draw();
}

void BannerPop::draw() {
    if (!label) return;
    label->fontSize = fontSize * scaleAt(shown);
    label->color.a = opacity * opacityAt(shown);
}

}  // namespace mg
