#pragma once
#include <sys/types.h>

#include <iostream>
#include <ostream>

#include "platform/services/device.hpp"

namespace mg {

// The desktop device. Links open with xdg-open, started directly (no shell) with the
// address as its one argument and in a process group of its own, so that stopping the
// game from its terminal leaves the opened browser alone. A press waits a moment for the
// opener's verdict (it refuses an address it has no program for); a child still running
// after that is reaped by a waiting thread, never by the frame. A share shows on the game's own
// share sheet when the device presents one (a window); otherwise it is printed to out and opens a
// mail draft with the subject and text. The network is reachable while some interface other than
// loopback is up with an address.
class LocalDevice : public Device {
public:
    LocalDevice(std::string applicationId, std::string applicationName,
                std::ostream& log = std::cout);

    void share(std::string_view subject, std::string_view text,
               std::string_view chooserTitle) override;
    bool networkReachable() const override;

protected:
    Launch launchUrl(const std::string& url) override;

private:
    static Launch verdictOf(pid_t child);

    std::ostream& out;
};

}  // namespace mg
