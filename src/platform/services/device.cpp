/*
 * Keeps clipboard and busy-indicator requests as state until they are read, while links and shares
 * act at once, through launchUrl() or the share sheet.
 */
#include "platform/services/device.hpp"

#include "platform/services/share_sheet.hpp"
#include "platform/services/url_policy.hpp"

namespace mg {

Device::Device(std::string applicationId, std::string applicationName)
    : id(std::move(applicationId)), name(std::move(applicationName)) {}

bool Device::openUrl(std::string_view url) {
    return isOpenableUrl(url) && launchUrl(std::string(url));
}

bool Device::showShareSheet(std::string_view subject, std::string_view text,
                            std::string_view chooserTitle) {
    if (!sheetEngine) return false;
    ShareSheet::of(*sheetEngine, *this).show(subject, text, chooserTitle);
    return true;
}

// A second copy before the first is taken replaces it. The flag, not the string, marks waiting
// text, so an empty copy is delivered too.
void Device::copyToClipboard(std::string text) {
    copied = std::move(text);
    clipboardPending = true;
}

std::optional<std::string> Device::takeClipboardText() {
    if (!clipboardPending) return std::nullopt;
    clipboardPending = false;
    return copied;
}

void Device::startBusyIndicator(BusyStyle style) {
    busy = {true, style};
}

void Device::stopBusyIndicator() {
    busy.spinning = false;
}

}  // namespace mg
