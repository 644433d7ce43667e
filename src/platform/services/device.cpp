/*
 * Holds device state for the front end to poll, and routes links and shares. A link must pass
 * isOpenableUrl() before launchUrl() sees it; notices and shares need their engine set first.
 */
#include "platform/services/device.hpp"

#include "platform/services/no_opener_notice.hpp"
#include "platform/services/share_sheet.hpp"
#include "platform/services/url_policy.hpp"

namespace mg {

Device::Device(std::string applicationId, std::string applicationName)
    : id(std::move(applicationId)), name(std::move(applicationName)) {}

bool Device::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) return false;
    const Launch launched = launchUrl(std::string(url));
    // With no engine set the flag stays false, so a later failed link can still show the notice.
    if (launched == Launch::NoOpener && !noOpenerTold && noticeEngine) {
        noOpenerTold = true;
        NoOpenerNotice::of(*noticeEngine).show();
    }
    return launched == Launch::Opened;
}

void Device::presentNoticesOn(Engine& engine) {
    // Only a pointer is kept: the engine must outlive later openUrl() calls.
    noticeEngine = &engine;
    NoOpenerNotice::of(engine);
}

bool Device::showShareSheet(std::string_view subject, std::string_view text,
                            std::string_view chooserTitle) {
    if (!sheetEngine) return false;
    ShareSheet::of(*sheetEngine, *this).show(subject, text, chooserTitle);
    return true;
}

void Device::copyToClipboard(std::string text) {
    copied = std::move(text);
    clipboardPending = true;
}

std::optional<std::string> Device::takeClipboardText() {
    // The flag marks waiting text, so an empty copy is delivered too; of two copies before a take,
    // only the second is.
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
