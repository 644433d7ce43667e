/*
 * Builds the main menu's front screen: the top bar, the play column, the featured weapons, the
 * rows of round buttons and the free-gadget offers. The helpers share one full-size panel and
 * place their parts from its edges, so the groups keep to their sides on screens of different
 * widths. Along the way they fill the menu manager's references and give the gold and SP counters
 * to the currency display. Later children cover earlier ones, so the order of the calls in
 * buildMainMenuPanel is part of the layout.
 */
#include <string>

#include "balance/weapon_catalogue.hpp"
#include "content/scenes/main_menu_parts.hpp"
#include "content/scenes/rewarded_offers.hpp"
#include "content/scenes/rewarded_offers_panel.hpp"
#include "content/widgets/button_face.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "economy/constant_update.hpp"
#include "menus/main_menu_manager.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
using namespace panels;

// The two weapons the main menu shows off: the best rifle for gold and for SP.
constexpr int FeaturedWeapons[] = {5, 9};
// The round buttons along the bottom edge: where the first sits from its edge, and the
// step between them.
constexpr float LinkRowX = 90.0f;
// Wider than the 108 of a button, so neighbours stand 20 apart. The sharing buttons continue this
// row with a step of their own, which has to stay equal to this one.
constexpr float LinkStep = 128.0f;

void buildTopBar(SceneObject& panel, MainMenuManager& menu, ConstantUpdate& currency) {
    SceneObject& bar = mw::edgeBar(panel, "TopBar", true, 140).object();
    mw::decoration(bar, "Avatar", Place::at({0, 0.5f}, {90, 0}, {104, 104}), Color{},
                   "icon_avatar");
    widgets::text(bar, "NameCaption", Place::at({0, 0.5f}, {380, 28}, {420, 40}), "指挥官", 30.0f,
                  Text::Alignment::MiddleLeft, theme::Muted);
    // Starts empty and is written through the pointer the manager keeps. Shrinking to fit keeps a
    // long name inside the 420 wide box, clear of the counters.
    menu.playerName =
        &widgets::text(bar, "playerName", Place::at({0, 0.5f}, {380, -18}, {420, 60}), "",
                       theme::ButtonLabelSize, Text::Alignment::MiddleLeft, theme::Text);
    menu.playerName->bold = true;
    menu.playerName->shrinkToFit = true;
    // Places here count from the bar's right edge: gold spans -780 to -500, SP -470 to -190 and
    // the settings button -158 to -42.
    currency.mainMenuGold = &mw::counter(
        bar, "mainMenuGold", Place::at({1, 0.5f}, {-640, 0}, {280, 76}), "icon_coin", theme::Gold);
    currency.mainMenuSP = &mw::counter(
        bar, "mainMenuSP", Place::at({1, 0.5f}, {-330, 0}, {280, 76}), "icon_sp", theme::Sp);
    roundButton(bar, "SettingButton", Place::at({1, 0.5f}, {-100, 0}, {116, 116}), "icon_settings",
                theme::Blue, [&menu] { menu._SettingButton(); });
}

void buildPlayColumn(SceneObject& panel, MainMenuManager& menu) {
    Text& logo = widgets::text(panel, "Logo", Place::at({0, 0.5f}, {420, 300}, {800, 130}),
                               "MARROWGATE", 100.0f, Text::Alignment::MiddleCenter, theme::Text);
    logo.bold = true;
    widgets::text(panel, "Tagline", Place::at({0, 0.5f}, {420, 210}, {800, 60}),
                  "前 线 突 击 行 动", theme::LabelSize, Text::Alignment::MiddleCenter,
                  theme::Amber);

    // The first-time hint: a glow behind Play and a bubble under it that says what to do.
    menu.highlightImage =
        &mw::decoration(panel, "highlightImage", Place::at({0, 0.5f}, {420, 35}, {820, 300}),
                        theme::Amber.withAlpha(0.7f), "glow")
             .object();
    // Created after the glow, which has the same centre, so the button covers its middle and the
    // glow shows around the edge.
    Button& play = button(panel, "PlayButton", Place::at({0, 0.5f}, {420, 35}, {660, 190}),
                          "开始游戏", "icon_play", theme::Green, [&menu] { menu._PlayButton(); });
    // This relies on button() naming its label's object "Text"; if that name changes, this lookup
    // has to follow.
    play.object().child("Text")->get<Text>()->fontSize = 76.0f;
    menu.tutorialPanel =
        &mw::bubble(panel, "tutorialPanel", Place::at({0, 0.5f}, {420, -120}, {640, 90}),
                    "点击这里开始你的第一个任务！")
             .object();

    button(panel, "LoadoutButton", Place::at({0, 0.5f}, {250, -250}, {320, 130}), "武器库",
           "icon_store", theme::Blue, [&menu] { menu._LoadoutButton(); });
    button(panel, "AboutUsButton", Place::at({0, 0.5f}, {590, -250}, {320, 130}), "关于",
           "icon_about", theme::Steel, [&menu] { menu._AboutUsButton(); });
}

// One card of the featured weapons: the weapon's picture, its name and its price.
void featuredCard(SceneObject& parent, MainMenuManager& menu, float x, int weaponIndex) {
    // One index picks the catalogue entry, the picture, the object's name and the argument of the
    // handler, so they always speak of the same weapon. For index 5 the picture is "weapon_5". The
    // index must be valid for the catalogue.
    const Weapon& weapon = weaponCatalogue()[static_cast<std::size_t>(weaponIndex)];
    // The handler copies the index, because the parameter is gone by the time the card is pressed.
    ButtonFace& look = pressableFace(
        parent, "FeaturedWeaponsButton" + std::to_string(weaponIndex),
        Place::at({0.5f, 0.5f}, {x, -40}, {260, 310}), theme::Steel, theme::ButtonShape,
        [&menu, weaponIndex] { menu._FeaturedWeaponsButton(weaponIndex); });
    SceneObject& face = look.object();
    // Each picture and text on the card is also given to addContent; a piece created without that
    // call would lie on the face without the ButtonFace knowing of it.
    look.addContent(icon(face, "Picture", Place::at({0.5f, 1.0f}, {0, -90}, {236, 130}),
                         "weapon_" + std::to_string(weaponIndex)));
    Text& name =
        widgets::text(face, "Name", Place::at({0.5f, 0.5f}, {0, -20}, {236, 56}), weapon._name,
                      theme::BodySize, Text::Alignment::MiddleCenter, theme::Text);
    name.bold = true;
    look.addContent(name);
    // This one flag chooses the icon, the amount and the colour, so a gold price can never appear
    // beside the SP sign.
    const bool gold = isSoldForGold(weaponIndex);
    look.addContent(icon(face, "PriceIcon", Place::at({0.5f, 0.0f}, {-70, 72}, {56, 56}),
                         gold ? "icon_coin" : "icon_sp"));
    Text& price =
        widgets::text(face, "Price", Place::at({0.5f, 0.0f}, {36, 72}, {140, 56}),
                      std::to_string(gold ? weapon._goldPrice : weapon._spPrice), theme::BodySize,
                      Text::Alignment::MiddleLeft, gold ? theme::Gold : theme::Sp);
    price.bold = true;
    look.addContent(price);
}

void buildFeaturedWeapons(SceneObject& panel, MainMenuManager& menu) {
    SceneObject& box =
        mw::card(panel, "FeaturedWeapons", Place::at({1, 0.5f}, {-340, 100}, {620, 480})).object();
    widgets::text(box, "Title", Place::at({0.5f, 1.0f}, {0, -56}, {560, 70}), "精选武器", 48.0f,
                  Text::Alignment::MiddleCenter, theme::Amber)
        .bold = true;
    // The cards are 260 wide, centred 140 to either side of the middle, so they span -270 to -10
    // and 10 to 270 within the 620 wide box.
    featuredCard(box, menu, -140, FeaturedWeapons[0]);
    featuredCard(box, menu, 140, FeaturedWeapons[1]);
}

// The card that opens the free-gadget offers: a gift, what a video gives, the video sign.
Button& freeGadgetsCard(SceneObject& panel) {
    // The card gets no handler here because the offers it opens do not exist yet. The caller adds
    // the listener to the returned Button once they do.
    ButtonFace& look =
        pressableFace(panel, "FreeGadgetsButton", Place::at({1, 0.5f}, {-340, -272}, {620, 180}),
                      theme::Blue, theme::ButtonShape, nullptr);
    SceneObject& face = look.object();
    look.addContent(icon(face, "Glow", Place::at({0, 0.5f}, {100, 4}, {230, 230}), "rays",
                         theme::Amber.withAlpha(0.45f)));
    look.addContent(
        icon(face, "Gift", Place::at({0, 0.5f}, {100, 4}, {120, 120}), "icon_gift", theme::Amber));
    Text& title = widgets::text(face, "Title", Place::at({0, 0.5f}, {350, 32}, {300, 64}),
                                "免费道具", 50.0f, Text::Alignment::MiddleLeft, theme::Text);
    title.bold = true;
    look.addContent(title);
    look.addContent(widgets::text(face, "Offer", Place::at({0, 0.5f}, {350, -32}, {300, 50}),
                                  "观看视频，立即领取", 30.0f, Text::Alignment::MiddleLeft,
                                  theme::Text));
    look.addContent(icon(face, "Video", Place::at({1, 0.5f}, {-70, 4}, {80, 80}), "icon_video"));
    return *face.get<Button>();
}

// The free-gadget offers, over everything else on the menu. The menu stays as it is behind
// them; leaving it (the back key's quit confirmation) takes them away with it.
void buildFreeGadgets(SceneObject& panel) {
    // The card is built before the offers' root, so that the offers cover it too when they open.
    Button& opener = freeGadgetsCard(panel);
    SceneObject& root = widgets::rect(panel, "RewardedAds", Place::fill());
    // The component is added first because buildRewardedOffers takes it along with the root it
    // builds under.
    auto& offers = root.add<RewardedOffersPanel>();
    buildRewardedOffers(root, offers);
    opener.onClick.addListener([&offers] { offers.open(); });
}

void buildLinkRows(SceneObject& panel, MainMenuManager& menu) {
    struct Link {
        const char* name;
        const char* icon;
        void (MainMenuManager::*handler)();
    };
    // Each entry pairs a button with a member function of the manager, so a link can be swapped or
    // reordered here without touching the layout code.
    constexpr Link Left[] = {
        {"RateButton", "icon_rate", &MainMenuManager::_RateButton},
        {"MoreButton", "icon_more", &MainMenuManager::_MoreButton},
        {"PrivacyPolicyButton", "icon_privacy", &MainMenuManager::_PrivacyPolicyButton},
        {"WebsiteButton", "icon_website", &MainMenuManager::_WebsiteButton},
    };
    constexpr Link Right[] = {
        {"FBButton", "icon_facebook", &MainMenuManager::_FBButton},
        {"TwitterButton", "icon_twitter", &MainMenuManager::_TwitterButton},
        {"YoutubeButton", "icon_youtube", &MainMenuManager::_YoutubeButton},
        {"InstagramButton", "icon_instagram", &MainMenuManager::_InstagramButton},
    };
    // The parameter is a reference to an array of exactly four, so a table of another length does
    // not compile. A fifth link needs a change here, in the loop and in the offsets that count
    // four steps.
    const auto row = [&](const Link(&links)[4], float anchorX, float firstX) {
        // The handler is copied into the lambda, since the tables are locals of this function and
        // end with it, while the buttons live on.
        for (int i = 0; i < 4; ++i)
            roundButton(panel, links[i].name,
                        Place::at({anchorX, 0}, {firstX + LinkStep * static_cast<float>(i), 84},
                                  {108, 108}),
                        links[i].icon, theme::Steel,
                        [&menu, h = links[i].handler] { (menu.*h)(); });
    };
    // The left buttons stand at x = 90, 218, 346 and 474 from the left edge.
    row(Left, 0.0f, LinkRowX);
    // Counted from the right edge, the row starts at -90 - 4 * 128 = -602 and runs through -474
    // and -346 to -218. That leaves the last place, -90, for the quit button below.
    row(Right, 1.0f, -LinkRowX - 4 * LinkStep);
    roundButton(panel, "QuitButton", Place::at({1, 0}, {-90, 84}, {108, 108}), "icon_quit",
                theme::Red, [&menu] { menu._QuitButton(); });
}

}  // namespace

void buildMainMenuPanel(SceneObject& canvas, MainMenuManager& menu, ConstantUpdate& currency) {
    SceneObject& panel = widgets::rect(canvas, "mainMenuPanel", Place::fill());
    panel.add<SafeArea>();
    menu.mainMenuPanel = &panel;
    buildTopBar(panel, menu, currency);
    buildPlayColumn(panel, menu);
    buildFeaturedWeapons(panel, menu);
    buildLinkRows(panel, menu);
    // The first free place after the four left links: 90 + 4 * 128 = 602.
    buildSharingButtons(canvas, panel, LinkRowX + 4 * LinkStep);
    // Last, so that the offers' shade lies over every button of the menu.
    buildFreeGadgets(panel);
    panel.setActive(false);
}

}  // namespace mg
