/*
 * Records shares and links for later inspection in place of acting on the system. A share is
 * recorded whether or not a sheet appears, and a link launch always reports success.
 */
#include "platform/services/scripted_device.hpp"

namespace mg {

void ScriptedDevice::share(std::string_view subject, std::string_view text,
                           std::string_view chooserTitle) {
    shared.push_back({std::string(subject), std::string(text), std::string(chooserTitle)});
    showShareSheet(subject, text, chooserTitle);
}

bool ScriptedDevice::launchUrl(const std::string& url) {
    opened.push_back(url);
    return true;
}

}  // namespace mg
