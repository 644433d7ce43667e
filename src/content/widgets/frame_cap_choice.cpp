/*
 * Shows the kept frame cap on its toggles and saves a new one when picked.
 */
#include "content/widgets/frame_cap_choice.hpp"

#include <cstddef>
#include <iterator>
#include <tuple>

#include "platform/engine/service_set.hpp"
#include "platform/settings/desktop_settings.hpp"
#include "platform/ui/toggle.hpp"

namespace mg {

void FrameCapChoice::onEnable() {
    const DesktopSettings* desktop = services().desktop;
    if (!desktop) return;
    // One index walks both arrays, so a cap added without a toggle must stop the build.
    static_assert(std::size(DesktopSettings::FrameCaps) == std::tuple_size_v<decltype(choices)>);
    for (std::size_t i = 0; i < std::size(DesktopSettings::FrameCaps); ++i)
        if (choices[i] && DesktopSettings::FrameCaps[i] == desktop->frameCap)
            choices[i]->setIsOnWithoutNotify(true);
}

void FrameCapChoice::_FrameCapToggle(int cap, bool on) {
    DesktopSettings* desktop = services().desktop;
    // The toggle going off is ignored, and picking the current cap again writes nothing.
    if (!on || !desktop || desktop->frameCap == cap) return;
    desktop->frameCap = cap;
    desktop->save();
}

}  // namespace mg
