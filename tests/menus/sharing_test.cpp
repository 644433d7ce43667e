/*
 * Drives the menus on a test device and checks what leaves the game: shares, opened links and
 * clipboard text. Each test stores a player and adjusts the device or the settings before it
 * starts the run, then presses buttons by name and reads what the device recorded or the scene
 * shows. A share arrives only with a frame after the press, so those tests step the run, while an
 * opened link is on record as soon as the press returns.
 */
#include <gtest/gtest.h>

#include "menu_run.hpp"
#include "menus/in_house_ads.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

constexpr const char* StorePage =
    "https://apps.example.com/store/apps/details?id=com.marrowgate.test";

void named(MenuRun& run) {
    run.store.setInt("Login", 1);
    run.store.setText("Name", "钢铁战士");
}

TEST(Sharing, TheShareSheetGetsTheGameNameAndTheStorePageAfterTheFrame) {
    MenuRun run;
    named(run);
    run.start();
    run.press("ShareURLButton");
    EXPECT_TRUE(run.device.shares().empty()) << "not before the frame has been drawn";
    run.frame();
    ASSERT_EQ(run.device.shares().size(), 1u);
    EXPECT_EQ(run.device.shares()[0].subject, "Marrowgate");
    EXPECT_EQ(run.device.shares()[0].text, StorePage);
    EXPECT_EQ(run.device.shares()[0].chooserTitle, "Share Via");
    EXPECT_TRUE(run.device.openedUrls().empty());
}

TEST(Sharing, WithoutANetworkTheShareButtonDoesNothing) {
    MenuRun run;
    named(run);
    run.device.setNetworkReachable(false);
    run.start();
    run.press("ShareURLButton");
    // One frame is enough to deliver a share when there is a network, so a whole second also
    // catches one that is merely late.
    run.runFor(1.0);
    EXPECT_TRUE(run.device.shares().empty());
}

TEST(Sharing, TheDesktopSheetShowsTheShareAndCopiesTheLink) {
    MenuRun run;
    named(run);
    run.device.presentSharesOn(run.engine);
    run.start();
    run.press("ShareURLButton");
    run.frame();
    ASSERT_TRUE(run.activeInScene("ShareSheet"));
    EXPECT_EQ(run.find("ShareTitle").get<Text>()->text, "Share Via");
    EXPECT_EQ(run.find("ShareSubject").get<Text>()->text, "Marrowgate");
    EXPECT_EQ(run.find("ShareLink").get<Text>()->text, StorePage);

    run.press("CopyLinkButton");
    EXPECT_EQ(run.device.takeClipboardText(), StorePage);
    EXPECT_EQ(run.device.takeClipboardText(), std::nullopt) << "handed over once";
    run.press("CloseShareButton");
    EXPECT_FALSE(run.activeInScene("ShareSheet"));
}

TEST(Sharing, TheLinksPanelOpensEachLinkAsItIsAndAnEmptyOneNotAtAll) {
    MenuRun run;
    named(run);
    // A link with what a shell would read as commands reaches the opener unchanged.
    const std::string odd = "https://example.com/a;$(touch${IFS}x)`id`|&'\"*";
    run.settings.gameLinks = {"https://a.example/1", "", odd, "mailto:games@example.com"};
    run.start();
    run.press("LinksButton");
    ASSERT_TRUE(run.activeInScene("linksPanel"));
    // The empty link is pressed first, while the record is still empty, so no other button's link
    // can hide a wrong opening.
    run.press("OpenLinkButton1");
    EXPECT_TRUE(run.device.openedUrls().empty());
    for (const int i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        run.press("OpenLinkButton" + std::to_string(i));
        // Calling back() on an empty record would be undefined, so the test stops here if the
        // press opened nothing.
        ASSERT_FALSE(run.device.openedUrls().empty());
        EXPECT_EQ(run.device.openedUrls().back(),
                  run.settings.gameLinks[static_cast<std::size_t>(i)]);
    }
    // An index past the four links is a fault of the scene: it opens nothing.
    const std::size_t opened = run.device.openedUrls().size();
    auto& links = *run.find("linksPanel").get<InHouseAds>();
    // These are the nearest values on either side of the valid range, passed straight to the
    // handler instead of through a button.
    links._OpenLink(-1);
    links._OpenLink(InHouseAds::LinkCount);
    EXPECT_EQ(run.device.openedUrls().size(), opened);
    run.press("CloseLinksButton");
    EXPECT_FALSE(run.activeInScene("linksPanel"));
}

}  // namespace
}  // namespace mg
