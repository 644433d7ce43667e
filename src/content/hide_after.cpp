/*
 * Restarts a real-time countdown whenever it is enabled, and switches its own object off
 * afterwards.
 */
#include "content/hide_after.hpp"

#include "platform/engine/engine.hpp"

namespace mg {

void HideAfter::onEnable() {
    shownAt = engine().clock().realTime();
}

void HideAfter::onFrame() {
    if (engine().clock().realTime() - shownAt >= seconds) object().setActive(false);
}

}  // namespace mg
