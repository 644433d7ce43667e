/*
 * Builds the weapons tab: three category chips above a grid with one card for each weapon. The
 * catalogue is copied into WeaponStore and checked first, since the cards take their names from
 * that copy. Each card registers its panel, price text and three action objects in the store's
 * arrays under the weapon's index, which is also the index its buttons send back. With the grid
 * filled, the "all" category is selected and the screens that open over it are built.
 */
#include <string>

#include "balance/weapon_catalogue.hpp"
#include "content/scenes/mission_panels.hpp"
#include "content/scenes/store_panel.hpp"
#include "content/scenes/store_panel_tabs.hpp"
#include "content/widgets/store_grid.hpp"
#include "content/widgets/store_widgets.hpp"
#include "economy/weapon_store.hpp"
#include "platform/ui/theme.hpp"
#include "player_data/weapon.hpp"

namespace mg::store_tabs {

namespace {

using namespace store_widgets;

const glm::vec2 ChipSize{240.0f, 84.0f};
constexpr float ChipTextSize = 38.0f;
const glm::vec2 CardSize{260.0f, 360.0f};
const glm::vec2 ActionSize{236.0f, 96.0f};
// Also fixes where the card's middle lies as seen from the button; see cardMiddle, which is worked
// out from it.
constexpr float ActionY = 62.0f;  // the action button's middle above the card's bottom

// Names an object after the array element that points to it: row("buyButtons", 3) gives
// "buyButtons[3]".
std::string row(const char* field, int index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

const char* categoryName(int weaponIndex) {
    return isSniperRifle(weaponIndex) ? "狙击步枪" : "突击步枪";
}

// A category button, and over it its highlighted state (returned), named marker.
SceneObject* chip(SceneObject& tab, std::string name, float x, std::string title,
                  std::function<void()> onClick, std::string marker) {
    // title is copied here and moved only at its last use below, because the idle and the lit face
    // both show it.
    Button& button =
        pictureButton(tab, std::move(name), Place::at({0.5f, 1.0f}, {x, -200}, ChipSize),
                      "store_chip", title, theme::Muted, std::move(onClick), ChipTextSize);
    SceneObject& lit =
        picture(button.object(), std::move(marker), Place::fill(), "store_chip_on").object();
    // Inset by 8 on each side, then raised by LabelLift so that the text sits on the raised face
    // of the picture.
    Place onFace = Place::fill(8.0f);
    onFace.position.y = LabelLift;
    label(lit, "Text", onFace, std::move(title), ChipTextSize, theme::InkOnAmber, true);
    return &lit;
}

// The bottom of a card: a buy button with the price, an equip button and the equipped badge,
// one shown at a time. The lock (not yet owned) and the green frame (equipped) ride on the
// first and the last, so that they come and go with them.
void cardActions(SceneObject& card, WeaponStore& store, int i) {
    // The store's arrays are indexed by std::size_t, while the names and callbacks use the int.
    const auto at = static_cast<std::size_t>(i);
    // Shared by all three, so whichever is shown takes the same spot.
    const Place action = Place::at({0.5f, 0.0f}, {0, ActionY}, ActionSize);
    // The way from the action button's middle up to the card's: 180 - 62 = 118. Children of the
    // buttons need it to place themselves on the card as a whole.
    const glm::vec2 cardMiddle{0.0f, 0.5f * CardSize.y - ActionY};

    // i is captured by value, so each card keeps its own index after the loop has moved on.
    Button& buy = pictureButton(card, row("buyButtons", i), action, "store_button_buy", "", Color{},
                                [&store, i] { store._BuyButton(i); });
    store.buyButtons[at] = &buy.object();
    // Chosen once while building, as the currency depends on the weapon's index and not on the
    // player's progress.
    picture(buy.object(), "Icon", Place::at(glm::vec2(0.5f), {-60, LabelLift}, {54, 54}),
            isSoldForGold(i) ? store_style::GoldIcon : store_style::SpIcon);
    store.priceTexts[at] = &label(buy.object(), row("priceTexts", i),
                                  Place::at(glm::vec2(0.5f), {52, LabelLift}, {150, 80}), "0",
                                  42.0f, theme::InkOnAmber, true, Text::Alignment::MiddleLeft);
    // Lands in the card's top right corner: 96 to the right and 146 above the card's middle, with
    // half a size of 26, leaves 8 to both edges.
    SceneObject& lock =
        picture(buy.object(), "Lock",
                Place::at(glm::vec2(0.5f), cardMiddle + glm::vec2(96, 146), {52, 52}),
                "store_round")
            .object();
    picture(lock, "Icon", Place::fill(12.0f), "store_lock", theme::Muted);

    Button& equip = pictureButton(card, row("equipButtons", i), action, "store_button_equip",
                                  "装备", theme::Text, [&store, i] { store._EquipButton(i); });
    store.equipButtons[at] = &equip.object();

    SceneObject& equipped =
        picture(card, row("equippedButtons", i), action, "store_button_done").object();
    store.equippedButtons[at] = &equipped;
    picture(equipped, "Icon", Place::at(glm::vec2(0.5f), {-64, 0}, {44, 44}), "store_check",
            theme::Positive);
    label(equipped, "Text", Place::at(glm::vec2(0.5f), {24, 0}, {150, 80}), "已装备", 38.0f,
          theme::Positive, true);
    // 272 by 372 around a card of 260 by 360, so it stands out by 6 on each side.
    picture(equipped, "Frame", Place::at(glm::vec2(0.5f), cardMiddle, {272, 372}),
            "store_card_frame");
}

void card(SceneObject& grid, WeaponStore& store, int i) {
    // Requires store.weapons to be filled. The reference serves this call alone; the callback
    // keeps the index instead.
    const Weapon& weapon = store.weapons[static_cast<std::size_t>(i)];
    // Each card starts at the same place, {0, 0}; the grid's StoreGrid component is what spreads
    // them out.
    Button& select =
        pictureButton(grid, row("weaponPanels", i), Place::at(glm::vec2(0.5f), {0, 0}, CardSize),
                      "store_card", "", Color{}, [&store, i] { store._SelectWeaponButton(i); });
    SceneObject& panel = select.object();
    store.weaponPanels[static_cast<std::size_t>(i)] = &panel;
    picture(panel, "Stage", Place::at({0.5f, 1.0f}, {0, -82}, {236, 140}), "store_card_stage");
    // Portraits differ in shape, so each is fitted into the box without being stretched.
    picture(panel, "Picture", Place::at({0.5f, 1.0f}, {0, -82}, {216, 118}), weaponPortrait(i))
        .preserveAspect = true;
    label(panel, "Name", Place::at({0.5f, 1.0f}, {0, -178}, {240, 52}), weapon._name, 42.0f,
          theme::Text, true);
    label(panel, "Category", Place::at({0.5f, 1.0f}, {0, -225}, {240, 34}), categoryName(i), 28.0f,
          theme::Muted);
    cardActions(panel, store, i);
}

}  // namespace

SceneObject& buildWeaponsTab(SceneObject& storePanel, WeaponStore& store, StorePanelParts& parts) {
    const auto& catalogue = weaponCatalogue();
    // The store works on its own copy. The loop below reads WeaponCount entries from it, so the
    // catalogue must have at least that many.
    store.weapons.assign(catalogue.begin(), catalogue.end());
    WeaponStore::checkRecords(store.weapons);

    SceneObject& tab = widgets::rect(storePanel, "weaponsPanel", Place::fill());
    store.allPressedButton = chip(
        tab, "AllButton", -260, "全部", [&store] { store._AllButton(); }, "allPressedButton");
    store.assaultPressedButton = chip(
        tab, "AssaultButton", 0, "突击步枪", [&store] { store._AssaultButton(); },
        "assaultPressedButton");
    store.sniperPressedButton = chip(
        tab, "SniperButton", 260, "狙击步枪", [&store] { store._SniperButton(); },
        "sniperPressedButton");

    // Room for five cards across and two down: 5 * 260 = 1300 leaves 72 of the width for gaps, and
    // 2 * 360 = 720 leaves 24 of the height.
    SceneObject& grid =
        widgets::rect(tab, "Grid", Place::at(glm::vec2(0.5f), {0, -112}, {1372, 744}));
    auto& arrangement = grid.add<StoreGrid>();
    arrangement.cell = CardSize;
    for (int i = 0; i < WeaponCount; ++i) card(grid, store, i);
    // Needs the three chip pointers set above, and the next call needs the panels that the loop
    // registered.
    store.EnableWeaponTypeButton(store.allPressedButton);
    // The second argument is the last index, not a count, so the range covers the whole grid.
    store.EnableWeaponPanel(0, WeaponCount - 1);

    // Follows the grid, so that these screens are later children of the tab and lie over the
    // cards.
    buildWeaponScreens(tab, store, parts);
    return tab;
}

}  // namespace mg::store_tabs
