#include "platform/services/device.hpp"

#include "platform/services/url_policy.hpp"

namespace mg {

Device::Device(std::string applicationId, std::string applicationName)
    : id(std::move(applicationId)), name(std::move(applicationName)) {}

bool Device::openUrl(std::string_view url) {
    return isOpenableUrl(url) && launchUrl(std::string(url));
}

void Device::startBusyIndicator(BusyStyle style) {
    busy = {true, style};
}

void Device::stopBusyIndicator() {
    busy.spinning = false;
}

}  // namespace mg
