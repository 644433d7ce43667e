/*
 * Prepares the game's name and store link at start and hands them to the device's share call when
 * the button is pressed. The press checks the network and starts a sequence, which shares at the
 * end of the frame.
 */
#include "menus/social_networks.hpp"

#include "menus/store_page_url.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/services/device.hpp"
#include "platform/settings/settings.hpp"

namespace mg {

void SocialNetworks::onStart() {
    const Device* device = services().device;
    if (!device) return;
    gameName = device->applicationName();
    // Without settings gameURL stays empty, while the name is still set.
    if (const Settings* settings = services().settings)
        gameURL = storePageUrl(settings->storeAddress, device->applicationId());
}

void SocialNetworks::_ShareURLButton() {
    const Device* device = services().device;
    if (!device || !device->networkReachable()) return;
    startSequence(ShareSequence());
}

Sequence SocialNetworks::ShareSequence() {
    co_await endOfFrame();
    // Fetched again after the wait instead of being carried over from the button handler, so its
    // presence is tested at the moment of use.
    Device* device = services().device;
    if (!device) co_return;
    const Settings* settings = services().settings;
    device->share(gameName, gameURL, settings ? settings->shareChooserTitle : "Share Via");
}

}  // namespace mg
