#include "content/widgets/loading_bar.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

namespace mg {

float LoadingBar::fillAt(double seconds) {
    // Half of what is left in every HalfwaySeconds, up to Most.
    return static_cast<float>(Most * (1.0 - std::exp2(-seconds / HalfwaySeconds)));
}

void LoadingBar::onEnable() {
    shown = 0.0;
    if (fill) fill->setFillAmount(0.0f);
}

void LoadingBar::onFrame() {
    shown += engine().clock().realFrameDelta();
    if (fill) fill->setFillAmount(fillAt(shown));
}

}  // namespace mg
