/*
 * Tests the scripted device, which keeps a record of what it was asked to do so that a test can
 * read it back: opened addresses, shares, the busy indicator, pointer lock and quitting. One table
 * of addresses goes through both openUrl() and isOpenableUrl(), which must agree on each.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/scripted_device.hpp"
#include "platform/services/url_policy.hpp"

namespace mg {
namespace {

TEST(ScriptedDevice, OpensOnlyWhatTheUrlPolicyAccepts) {
    struct Case {
        // A std::string and not a C string, so that a case can hold a NUL: the one of 21 bytes is
        // 19 of address, the NUL and an x.
        std::string url;
        bool opened;
    };
    // The accepted cases use http, https, mailto and market, with HTTPS in capitals passing too.
    // Among the refused are spaces, control characters, bytes outside ASCII, a missing host and
    // other schemes. The last one is 20 bytes longer than MaxUrlLength.
    const Case cases[] = {
        {"http://marrowgate.example", true},
        {"https://apps.example.com/store/apps/details?id=com.marrowgate.game", true},
        {"HTTPS://Example.com/Path", true},
        {"https://example.com?q=1", true},
        {"mailto:support@marrowgate.example?subject=Marrowgate&body=", true},
        {"mailto:?subject=a%20b", true},
        {"market://details?id=com.marrowgate.game", true},
        {"https://example.com/a;$(id)`x`|&'\"", true},  // harmless without a shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"; rm -rf ~", false},
        {"", false},
        {"https://exa mple.com", false},
        {"https://example.com\nhttps://other.example", false},
        {"https://example.com\r", false},
        {"https://example.com\t", false},
        {std::string("https://example.com\0x", 21), false},
        {"https://example.com/\x7f", false},
        {"https://example.com/枪", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https:", false},
        {"https:example.com", false},
        {"https:///path", false},
        {"http//example.com", false},
        {"mailto:", false},
        {"market:", false},
        {"ftp://example.com", false},
        {"data:text/html,x", false},
        {"https://example.com/" + std::string(MaxUrlLength, 'a'), false},
    };
    for (const auto& c : cases) {
        // PrintToString escapes control characters, so the cases with a NUL or a newline stay
        // readable in a failure message.
        SCOPED_TRACE(testing::PrintToString(c.url));
        // A new device for each case, so that the count below is 0 or 1 and not a running total.
        ScriptedDevice device("com.marrowgate.game", "Marrowgate");
        EXPECT_EQ(device.openUrl(c.url), c.opened);
        EXPECT_EQ(device.openedUrls().size(), c.opened ? 1u : 0u);
        if (c.opened) {
            // The address is recorded exactly as given, with its capitals kept.
            EXPECT_EQ(device.openedUrls()[0], c.url);
        }
        EXPECT_EQ(isOpenableUrl(c.url), c.opened);
    }
}

TEST(ScriptedDevice, KeepsTheStatesTheFrontEndReads) {
    ScriptedDevice device("com.marrowgate.game", "Marrowgate");
    EXPECT_EQ(device.applicationId(), "com.marrowgate.game");
    EXPECT_EQ(device.applicationName(), "Marrowgate");

    // Read before the start, during and after the stop, so a getter with a fixed answer would
    // fail.
    EXPECT_FALSE(device.busyIndicator().spinning);
    device.startBusyIndicator(BusyStyle::LargeInverted);
    EXPECT_TRUE(device.busyIndicator().spinning);
    EXPECT_EQ(device.busyIndicator().style, BusyStyle::LargeInverted);
    device.stopBusyIndicator();
    EXPECT_FALSE(device.busyIndicator().spinning);

    device.lockPointer();
    EXPECT_TRUE(device.pointerLocked());
    device.releasePointerLock();
    EXPECT_FALSE(device.pointerLocked());

    EXPECT_FALSE(device.quitRequested());
    // The call returns and leaves only a request behind; the test runs on to read it.
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

TEST(ScriptedDevice, RecordsSharesAndTakesReachabilityFromTheScript) {
    ScriptedDevice device("com.marrowgate.game", "Marrowgate");
    // The network counts as reachable until the script says otherwise.
    EXPECT_TRUE(device.networkReachable());
    device.setNetworkReachable(false);
    EXPECT_FALSE(device.networkReachable());

    device.share("Marrowgate", "https://apps.example.com/store/apps/details?id=x", "Share Via");
    ASSERT_EQ(device.shares().size(), 1u);
    EXPECT_EQ(device.shares()[0].subject, "Marrowgate");
    EXPECT_EQ(device.shares()[0].text, "https://apps.example.com/store/apps/details?id=x");
    EXPECT_EQ(device.shares()[0].chooserTitle, "Share Via");
    // The shared text is itself a web address, yet sharing it must not count as opening it.
    EXPECT_TRUE(device.openedUrls().empty());
}

}  // namespace
}  // namespace mg
