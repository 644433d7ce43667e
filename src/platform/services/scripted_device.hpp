#pragma once
#include <string>
#include <vector>

#include "platform/services/device.hpp"

namespace mg {

// A device for tests and the QA harness: records the links it was asked to open (those
// the URL policy accepted) and the shares, starts no process, and reports the network
// as reachable and an opener present until told otherwise ("network on|off",
// "opener on|off"). A windowed script sees its shares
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
    // Without an opener every link is turned down, as on a system that has none.
    void setOpenerPresent(bool value) { openerPresent = value; }
    const std::vector<std::string>& openedUrls() const { return opened; }
    const std::vector<Share>& shares() const { return shared; }

protected:
    Launch launchUrl(const std::string& url) override;

private:
    bool reachable = true;
    bool openerPresent = true;
    std::vector<std::string> opened;
    std::vector<Share> shared;
};

}  // namespace mg
