/*
 * Copies the links from the settings at creation and opens one on the device per call; an index
 * outside 0 to 3 or a missing device does nothing.
 */
#include "menus/in_house_ads.hpp"

#include "platform/engine/service_set.hpp"
#include "platform/services/device.hpp"
#include "platform/settings/settings.hpp"

namespace mg {

void InHouseAds::onCreate() {
    if (const Settings* settings = services().settings) gameLinks = settings->gameLinks;
}

void InHouseAds::_OpenLink(int gameIndex) {
    if (gameIndex < 0 || gameIndex >= LinkCount) return;
    const std::string& link = gameLinks[static_cast<std::size_t>(gameIndex)];
    if (Device* device = services().device; device && !link.empty()) device->openUrl(link);
}

}  // namespace mg
