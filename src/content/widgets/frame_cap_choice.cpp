#include "content/widgets/frame_cap_choice.hpp"

#include <cstddef>

#include "platform/engine/service_set.hpp"
#include "platform/settings/desktop_settings.hpp"
#include "platform/ui/toggle.hpp"

namespace mg {

void FrameCapChoice::onEnable() {
    const DesktopSettings* desktop = services().desktop;
    if (!desktop) return;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i] && DesktopSettings::FrameCaps[i] == desktop->frameCap)
            choices[i]->setIsOnWithoutNotify(true);
}

void FrameCapChoice::_FrameCapToggle(int cap, bool on) {
    DesktopSettings* desktop = services().desktop;
    if (!on || !desktop || desktop->frameCap == cap) return;
    desktop->frameCap = cap;
    desktop->save();
}

}  // namespace mg
