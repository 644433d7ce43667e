/*
 * Lays out the main menu's front panel: a top bar with the name and balances, the title and play
 * column, two featured weapon cards, a reserved slot and the link buttons along the bottom.
 * buildMainMenuPanel creates the panel and passes it to one builder per area. Widgets that later
 * code has to reach are stored as pointers in MainMenuManager, or in ConstantUpdate for the gold
 * and SP counters. Taps come back through lambdas that call the manager's handlers. The finished
 * panel is left inactive.
 */
#include <string>

#include "content/main_menu_parts.hpp"
#include "content/menu_palette.hpp"
#include "content/menu_widgets.hpp"
#include "content/weapon_catalogue.hpp"
#include "economy/constant_update.hpp"
#include "menus/main_menu_manager.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
namespace pal = menuPalette;

// The two weapons the main menu shows off: the best rifle for gold and for SP.
constexpr int FeaturedWeapons[] = {5, 9};

void buildTopBar(SceneObject& panel, MainMenuManager& menu, ConstantUpdate& currency) {
    Image& bar = mw::decoration(panel, "TopBar", {{0, 1}, {1, 1}, {0, -70}, {0, 140}, {0.5f, 0.5f}},
                                pal::Bar);
    mw::decoration(bar.object(), "Avatar", Place::at({0, 0.5f}, {90, 0}, {104, 104}), Color{},
                   "icon_avatar");
    widgets::text(bar.object(), "NameCaption", Place::at({0, 0.5f}, {380, 28}, {420, 40}), "指挥官",
                  30.0f, Text::Alignment::MiddleLeft, pal::Muted);
    // Built empty: no name is read here, so it stays blank until something writes to it through
    // menu.playerName.
    menu.playerName =
        &widgets::text(bar.object(), "playerName", Place::at({0, 0.5f}, {380, -18}, {420, 60}), "",
                       46.0f, Text::Alignment::MiddleLeft, pal::Text);
    menu.playerName->bold = true;
    currency.mainMenuGold =
        &mw::counter(bar.object(), "mainMenuGold", Place::at({1, 0.5f}, {-650, 0}, {300, 80}),
                     "icon_coin", pal::GoldText);
    currency.mainMenuSP =
        &mw::counter(bar.object(), "mainMenuSP", Place::at({1, 0.5f}, {-330, 0}, {300, 80}),
                     "icon_sp", pal::SpText);
    mw::iconButton(
        bar.object(), "SettingButton", Place::at({1, 0.5f}, {-100, 0}, {110, 110}), "icon_settings",
        [&menu] { menu._SettingButton(); }, pal::Steel);
}

void buildPlayColumn(SceneObject& panel, MainMenuManager& menu) {
    Text& logo = widgets::text(panel, "Logo", Place::at({0, 0.5f}, {420, 300}, {780, 140}),
                               "MARROWGATE", 116.0f, Text::Alignment::MiddleCenter, pal::Text);
    logo.bold = true;
    widgets::text(panel, "Tagline", Place::at({0, 0.5f}, {420, 205}, {780, 60}),
                  "前 线 突 击 行 动", 44.0f, Text::Alignment::MiddleCenter, pal::Amber);

    // The first-time hint: a glow behind Play and a bubble under it that says what to do.
    Image& glow =
        mw::decoration(panel, "highlightImage", Place::at({0, 0.5f}, {420, 30}, {740, 270}),
                       pal::Amber.withAlpha(0.45f), "glow");
    // The glow is made before the Play button so that it lies behind; at 740 by 270 it reaches 40
    // units past the 660 by 190 button on each side. Glow and bubble are both left active, and the
    // stored pointers let the manager hide them.
    menu.highlightImage = &glow.object();
    mw::button(
        panel, "PlayButton", Place::at({0, 0.5f}, {420, 30}, {660, 190}), "开始游戏",
        [&menu] { menu._PlayButton(); }, pal::Olive, "icon_play", 76.0f);
    Image& bubble = mw::decoration(
        panel, "tutorialPanel", Place::at({0, 0.5f}, {420, -120}, {620, 90}), pal::Amber, "pill.9");
    widgets::text(bubble.object(), "Text", Place::fill(10.0f), "点击这里开始你的第一个任务！",
                  38.0f, Text::Alignment::MiddleCenter, pal::Backdrop)
        .bold = true;
    menu.tutorialPanel = &bubble.object();

    // These two line up with Play above them: Play spans 420 - 330 = 90 to 750, and they cover 90
    // to 410 and 430 to 750.
    mw::button(
        panel, "LoadoutButton", Place::at({0, 0.5f}, {250, -250}, {320, 130}), "武器库",
        [&menu] { menu._LoadoutButton(); }, pal::Steel, "icon_store", 46.0f);
    mw::button(
        panel, "AboutUsButton", Place::at({0, 0.5f}, {590, -250}, {320, 130}), "关于",
        [&menu] { menu._AboutUsButton(); }, pal::Steel, "icon_about", 46.0f);
}

// One card of the featured weapons: the weapon's picture, its name and its price.
void featuredCard(SceneObject& parent, MainMenuManager& menu, int slot, int weaponIndex) {
    // weaponIndex ties the card together: it picks the catalogue entry, the button's name, the
    // picture and the handler's argument. It must be a valid catalogue index, as the entry is
    // taken directly.
    const Weapon& weapon = weaponCatalogue()[static_cast<std::size_t>(weaponIndex)];
    // Slot 0 goes left of the middle and other slots go right, so there is room for two cards: 250
    // wide at -135 and 135, with 20 between them. weaponIndex is captured by value because a tap
    // comes after this call has returned.
    Button& card = widgets::button(
        parent, "FeaturedWeaponsButton" + std::to_string(weaponIndex),
        Place::at({0.5f, 0.5f}, {slot == 0 ? -135.0f : 135.0f, -30}, {250, 300}), "",
        [&menu, weaponIndex] { menu._FeaturedWeaponsButton(weaponIndex); }, pal::PanelDeep);
    static_cast<Image*>(card.targetGraphic)->picture = "rounded.9";
    SceneObject& face = card.object();
    face.child("Text")->setActive(false);
    mw::decoration(face, "Picture", Place::at({0.5f, 1.0f}, {0, -90}, {230, 115}), Color{},
                   "weapon_" + std::to_string(weaponIndex));
    widgets::text(face, "Name", Place::at({0.5f, 0.5f}, {0, -25}, {230, 56}), weapon._name, 40.0f,
                  Text::Alignment::MiddleCenter, pal::Text)
        .bold = true;
    // This one answer picks the price field, the icon and the text colour, which keeps the three
    // in step. A weapon not sold for gold shows _spPrice beside icon_sp.
    const bool gold = isSoldForGold(weaponIndex);
    const int price = gold ? weapon._goldPrice : weapon._spPrice;
    mw::decoration(face, "PriceIcon", Place::at({0.5f, 0.0f}, {-60, 50}, {54, 54}), Color{},
                   gold ? "icon_coin" : "icon_sp");
    widgets::text(face, "Price", Place::at({0.5f, 0.0f}, {30, 50}, {140, 56}),
                  std::to_string(price), 38.0f, Text::Alignment::MiddleLeft,
                  gold ? pal::GoldText : pal::SpText)
        .bold = true;
}

void buildFeaturedWeapons(SceneObject& panel, MainMenuManager& menu) {
    Image& box = mw::panel(panel, "FeaturedWeapons", Place::at({1, 0.5f}, {-350, 110}, {600, 470}),
                           pal::Panel);
    widgets::text(box.object(), "Title", Place::at({0.5f, 1.0f}, {0, -50}, {540, 70}), "精选武器",
                  46.0f, Text::Alignment::MiddleCenter, pal::Amber)
        .bold = true;
    // The 2 has to match the length of FeaturedWeapons and the two positions featuredCard knows; a
    // third weapon means changing these together.
    for (int slot = 0; slot < 2; ++slot)
        featuredCard(box.object(), menu, slot, FeaturedWeapons[slot]);
}

// Where the free-gadget video offers go; they come with the rewarded-video adverts.
void buildRewardedOffersSlot(SceneObject& panel) {
    // An empty rectangle, as wide as the featured box above it. That box ends at 110 - 235 = -125
    // and the slot begins at -290 + 130 = -160, so 35 units stay free between them.
    widgets::rect(panel, "RewardedOffersSlot", Place::at({1, 0.5f}, {-350, -290}, {600, 260}));
}

void buildLinkRow(SceneObject& panel, MainMenuManager& menu) {
    struct Link {
        const char* name;
        const char* icon;
        void (MainMenuManager::*handler)();
    };
    const Link left[] = {
        {"RateButton", "icon_rate", &MainMenuManager::_RateButton},
        {"MoreButton", "icon_more", &MainMenuManager::_MoreButton},
        {"PrivacyPolicyButton", "icon_privacy", &MainMenuManager::_PrivacyPolicyButton},
        {"WebsiteButton", "icon_website", &MainMenuManager::_WebsiteButton},
    };
    const Link right[] = {
        {"FBButton", "icon_facebook", &MainMenuManager::_FBButton},
        {"TwitterButton", "icon_twitter", &MainMenuManager::_TwitterButton},
        {"YoutubeButton", "icon_youtube", &MainMenuManager::_YoutubeButton},
        {"InstagramButton", "icon_instagram", &MainMenuManager::_InstagramButton},
    };
    // Accepts tables of exactly four links, so a table of another length will not compile until
    // the 4 here and in the loop is changed. Buttons step along from firstX: the left row stands
    // at 90, 216, 342 and 468. The handler is copied into the tap's lambda because the tables are
    // local and are gone once this function returns.
    const auto row = [&](const Link(&links)[4], float anchorX, float firstX, float step) {
        for (int i = 0; i < 4; ++i) {
            const Link& l = links[i];
            mw::iconButton(
                panel, l.name,
                Place::at({anchorX, 0.0f}, {firstX + step * static_cast<float>(i), 80}, {104, 104}),
                l.icon, [&menu, h = l.handler] { (menu.*h)(); }, pal::Steel);
        }
    };
    row(left, 0.0f, 90.0f, 126.0f);
    row(right, 1.0f, -468.0f, 126.0f);
    mw::iconButton(
        panel, "QuitButton", Place::at({1, 0.0f}, {-90, 80}, {104, 104}), "icon_quit",
        [&menu] { menu._QuitButton(); }, pal::Danger);
}

}  // namespace

void buildMainMenuPanel(SceneObject& canvas, MainMenuManager& menu, ConstantUpdate& currency) {
    SceneObject& panel = widgets::rect(canvas, "mainMenuPanel", Place::fill());
    menu.mainMenuPanel = &panel;
    buildTopBar(panel, menu, currency);
    buildPlayColumn(panel, menu);
    buildFeaturedWeapons(panel, menu);
    buildRewardedOffersSlot(panel);
    buildLinkRow(panel, menu);
    panel.setActive(false);
}

}  // namespace mg
