/*
 * Turns the menu's link buttons into calls on the device service. Most handlers name a Settings
 * field, link reads it, and openLink passes it on; the rating button builds its address from the
 * store address and the application's identifier instead. Missing settings become an empty string,
 * which openLink drops, so an unconfigured button does nothing.
 */
#include "menus/main_menu_manager.hpp"
#include "menus/store_page_url.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/services/device.hpp"
#include "platform/settings/settings.hpp"

namespace mg {

namespace {

// The settings' address behind a link button; empty without settings.
std::string link(const Services& services, std::string Settings::*address) {
    // The pointer to member lets one function serve the different address fields:
    // &Settings::websiteUrl picks websiteUrl from whichever settings object is present.
    return services.settings ? services.settings->*address : std::string();
}

}  // namespace

void MainMenuManager::openLink(const std::string& url) const {
    // The device passes on only addresses its policy accepts; nothing is shown otherwise.
    if (Device* device = services().device; device && !url.empty()) device->openUrl(url);
}

void MainMenuManager::_RateButton() {
    const Device* device = services().device;
    // Both are needed before the address is built: the settings give its start and the device
    // gives the identifier at its end.
    if (!device || !services().settings) return;
    openLink(storePageUrl(services().settings->storeAddress, device->applicationId()));
}

void MainMenuManager::_MoreButton() {
    openLink(link(services(), &Settings::publisherPageUrl));
}
void MainMenuManager::_PrivacyPolicyButton() {
    openLink(link(services(), &Settings::privacyPolicyUrl));
}
void MainMenuManager::_WebsiteButton() {
    openLink(link(services(), &Settings::websiteUrl));
}
void MainMenuManager::_FBButton() {
    openLink(link(services(), &Settings::facebookUrl));
}
void MainMenuManager::_TwitterButton() {
    openLink(link(services(), &Settings::twitterUrl));
}
void MainMenuManager::_YoutubeButton() {
    openLink(link(services(), &Settings::youtubeUrl));
}
void MainMenuManager::_InstagramButton() {
    openLink(link(services(), &Settings::instagramUrl));
}

}  // namespace mg
