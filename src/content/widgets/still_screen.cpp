/*
 * Tells the device when its panel is shown and when it is hidden or destroyed.
 */
#include "content/widgets/still_screen.hpp"

#include "platform/engine/service_set.hpp"
#include "platform/services/device.hpp"

namespace mg {

void StillScreen::count(bool shown) {
    Device* device = services().device;
    // Repeats are dropped, so onDisable followed by onDestroy reports the hiding once.
    if (!device || counted == shown) return;
    device->showStillScreen(shown);
    counted = shown;
}

void StillScreen::onEnable() {
    count(true);
}

void StillScreen::onDisable() {
    count(false);
}

void StillScreen::onDestroy() {
    count(false);
}

}  // namespace mg
