#pragma once
#include <string>
#include <vector>

#include "platform/services/device.hpp"

namespace mg {

// A device for tests and the QA harness: records the links it was asked to open (those
// the URL policy accepted) and the shares, starts no process, and reports the network
// as reachable until told otherwise ("network on|off"). A windowed script sees its shares
// on the game's own share sheet.
class ScriptedDevice : public Device {
public:
    struct Share {
        std::string subject;
        std::string text;
        std::string chooserTitle;
    };

    using Device::Device;

    void share(std::string_view subject, std::string_view text,
               std::string_view chooserTitle) override;
    bool networkReachable() const override { return reachable; }

    void setNetworkReachable(bool value) { reachable = value; }
    const std::vector<std::string>& openedUrls() const { return opened; }
    const std::vector<Share>& shares() const { return shared; }

protected:
    bool launchUrl(const std::string& url) override;

private:
    bool reachable = true;
    std::vector<std::string> opened;
    std::vector<Share> shared;
};

}  // namespace mg
