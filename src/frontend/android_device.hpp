#pragma once
#ifdef __ANDROID__
#include "platform/input/screen_insets.hpp"
#include "platform/services/device.hpp"

namespace mg {

// The phone's own services through the activity that SDL runs the game in: links open
// with SDL's URL opener (an intent to view the address, no shell), the share sheet is the
// system chooser over a send intent, and the network counts as reachable while the
// connectivity service reports an active, connected network.
class AndroidDevice : public Device {
public:
    using Device::Device;

    // The package name the system reports, the store page's identifier.
    static std::string packageName();
    // The display cutout's safe insets and the rounded corners' largest radius, as the
    // window's insets report them (nothing on systems too old to say).
    static ScreenInsets screenInsets();

    void share(std::string_view subject, std::string_view text,
               std::string_view chooserTitle) override;
    bool networkReachable() const override;

protected:
    Launch launchUrl(const std::string& url) override;
};

}  // namespace mg
#endif
