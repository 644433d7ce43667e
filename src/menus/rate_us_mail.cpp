#include <string_view>

#include "menus/rate_us.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/settings/settings.hpp"
#include "platform/settings/settings_loader.hpp"

namespace mg {

namespace {

// The characters that form-style escaping writes as "%xx" besides the bytes outside
// printable ASCII.
constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

std::string RateUs::MyEscapeURL(std::string_view url) {
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string formEscaped;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            formEscaped += '+';
        } else if (byte < 32 || byte > 126 || Reserved.find(c) != std::string_view::npos) {
            formEscaped += '%';
            formEscaped += Hex[byte >> 4];
            formEscaped += Hex[byte & 0x0f];
        } else {
            formEscaped += c;
        }
    }
    // A plus of the input is "%2b" by now, so every plus left stands for a space.
    std::string out;
    for (const char c : formEscaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

bool RateUs::SendEmail() {
    const Settings* settings = services().settings;
    if (!settings) return false;
    // Checked when the settings load, and again here for settings made any other way; then
    // escaped each side of its "@", so that nothing in it can end the address.
    const std::string& address = settings->supportMail;
    if (!isMailAddress(address)) return false;
    const std::size_t at = address.find('@');
    const std::string recipient =
        MyEscapeURL(address.substr(0, at)) + "@" + MyEscapeURL(address.substr(at + 1));
    return openUrl("mailto:" + recipient + "?subject=" + MyEscapeURL(settings->feedbackSubject) +
                   "&body=" + MyEscapeURL(""));
}

}  // namespace mg
