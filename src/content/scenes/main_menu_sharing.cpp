/*
 * Adds the share button and the links button to the main menu's bottom row, and builds the panel
 * of links that the second one opens. Sharing goes to a SocialNetworks component on the menu
 * panel, while the links go to an InHouseAds component on the links panel, which is told just the
 * number of the link.
 */
#include <string>

#include "content/scenes/main_menu_parts.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "menus/in_house_ads.hpp"
#include "menus/social_networks.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
using namespace panels;

// The publisher's other games, one button each, in the order of the links in the settings.
constexpr const char* GameTitles[InHouseAds::LinkCount] = {"前线突击 2", "狙击精英", "城市守卫",
                                                           "沙漠风暴"};

SceneObject& buildLinksPanel(SceneObject& canvas) {
    constexpr glm::vec2 size{1100, 700};
    SceneObject& p = mw::dialog(canvas, "linksPanel", "更多游戏", theme::Blue, size);
    auto& links = p.add<InHouseAds>();
    // The index gives the place in a grid of two by two: 0 and 1 form the upper row at y = 130, 2
    // and 3 the lower at y = -20, with even ones on the left. The grid has room for four; a
    // further link would land on an earlier button.
    for (int i = 0; i < InHouseAds::LinkCount; ++i) {
        const float x = i % 2 == 0 ? -250.0f : 250.0f;
        const float y = i < 2 ? 130.0f : -20.0f;
        button(p, "OpenLinkButton" + std::to_string(i),
               Place::at({0.5f, 0.5f}, {x, y}, {460, ButtonHeight}), GameTitles[i], "icon_play",
               theme::Steel, [&links, i] { links._OpenLink(i); });
    }
    button(p, "CloseLinksButton", Place::at({0.5f, 0.5f}, {0, -220}, {440, ButtonHeight}), "返回",
           "icon_back", theme::Green, [&p] { p.setActive(false); });
    // The back key closes the panel just as the button above does, so a change to closing belongs
    // in both.
    p.add<ClosesOnBack>().onBack = [&p] { p.setActive(false); };
    return p;
}

}  // namespace

void buildSharingButtons(SceneObject& canvas, SceneObject& mainMenuPanel, float firstX) {
    // With firstX at 602 the links button lands at 602 + 128 = 730.
    constexpr float Step = 128.0f;
    auto& share = mainMenuPanel.add<SocialNetworks>();
    roundButton(mainMenuPanel, "ShareURLButton", Place::at({0, 0}, {firstX, 84}, {108, 108}),
                "icon_next", theme::Steel, [&share] { share._ShareURLButton(); });
    SceneObject& links = buildLinksPanel(canvas);
    roundButton(mainMenuPanel, "LinksButton", Place::at({0, 0}, {firstX + Step, 84}, {108, 108}),
                "icon_gift", theme::Steel, [&links] { links.setActive(true); });
}

}  // namespace mg
