/*
 * Records shares and opened links in memory instead of starting a program; a link turned down for
 * want of an opener leaves no record.
 */
#include "platform/services/scripted_device.hpp"

namespace mg {

void ScriptedDevice::share(std::string_view subject, std::string_view text,
                           std::string_view chooserTitle) {
    shared.push_back({std::string(subject), std::string(text), std::string(chooserTitle)});
    showShareSheet(subject, text, chooserTitle);
}

Device::Launch ScriptedDevice::launchUrl(const std::string& url) {
    if (!openerPresent) return Launch::NoOpener;
    opened.push_back(url);
    return Launch::Opened;
}

}  // namespace mg
