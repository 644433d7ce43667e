/*
 * Turns the game time since the panel was enabled into a fraction of the loading wait and writes
 * it to the bar and the percentage.
 */
#include "content/widgets/loading_progress.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/loading_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace mg {

void LoadingProgress::onEnable() {
    shownAt = engine().clock().gameTime();
    show(0.0);
}

void LoadingProgress::onFrame() {
    const double elapsed = engine().clock().gameTime() - shownAt;
    show(std::clamp(elapsed / LoadingManager::LoadSeconds, 0.0, 1.0));
}

void LoadingProgress::show(double fraction) {
    if (bar) bar->setFillAmount(static_cast<float>(fraction));
    // Rounded down, so 0.999 reads 99% and not 100%.
    if (percent)
        percent->text = std::to_string(static_cast<int>(std::floor(fraction * 100.0))) + "%";
}

}  // namespace mg
