/*
 * Builds the screens that open over the weapon grid: the full specification with turning preview,
 * purchase area and statistics, then the buy confirmation and the popup that offers a new weapon.
 * The builders mostly create widgets and leave pointers to them in WeaponStore, which writes
 * names, prices and figures through them; the two balance texts go into parts instead. The
 * specification has to be built first, because it sets the currency sprites that the confirmation
 * reads.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/mission_panels.hpp"
#include "content/scenes/store_panel.hpp"
#include "content/scenes/store_panel_tabs.hpp"
#include "content/widgets/store_widgets.hpp"
#include "content/world/weapon_turntable.hpp"
#include "economy/weapon_store.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/rotate_swipe.hpp"

namespace mg::store_tabs {

namespace {

using namespace store_widgets;

const glm::vec2 Middle{0.5f, 0.5f};
// The preview on the left half, the statistics card on the right: both fit a 4:3 screen.
constexpr float PreviewX = -300.0f;
constexpr float PreviewY = 110.0f;
// The card is 600 wide, so it covers 100 to 700, clear of the preview's -600 to 0 and of the right
// arrow centred at 40.
constexpr float StatsX = 400.0f;
const glm::vec2 PreviewSize{600.0f, 300.0f};
constexpr float PreviewFieldOfView = 25.0f;
// In degrees, like the field of view above.
constexpr float PreviewPitchDegrees = 12.0f;      // the eye a little above, as on a shop counter
constexpr float PreviewDegreesPerSecond = 40.0f;  // a turn in 9 seconds
constexpr float PreviewDrop = 30.0f;   // the model a little lower than the arrows, over the ring
constexpr float PreviewMargin = 1.3f;  // the near end looms larger as it turns toward the eye

// The seven statistics, top to bottom, with the figure that fills each bar: a little above
// the catalogue's highest.
struct Stat {
    // Prefix of the row's object names: "damage" gives damageLabel, damageSlider and damageText.
    const char* name;
    const char* caption;
    // The bar's full length. A damage of 50 against 200 fills a quarter of it.
    float max;
    // Pointers to members: they say which field of a store to fill, not a particular slider or
    // text, so the table can be constant and shared.
    Slider* WeaponStore::*slider;
    Text* WeaponStore::*text;
};
// The order here is the order on the card. A new row needs a slider and a text field in
// WeaponStore, and room below the last one.
const Stat Stats[] = {
    {"damage", "伤害", 200.0f, &WeaponStore::damageSlider, &WeaponStore::damageText},
    {"fireRate", "射速", 100.0f, &WeaponStore::fireRateSlider, &WeaponStore::fireRateText},
    {"accuracy", "精准度", 100.0f, &WeaponStore::accuracySlider, &WeaponStore::accuracyText},
    {"reloadTime", "换弹时间", 4.0f, &WeaponStore::reloadTimeSlider, &WeaponStore::reloadTimeText},
    {"zoom", "瞄准倍率", 100.0f, &WeaponStore::zoomSlider, &WeaponStore::zoomText},
    {"range", "射程", 1200.0f, &WeaponStore::rangeSlider, &WeaponStore::rangeText},
    {"magSize", "弹匣容量", 50.0f, &WeaponStore::magSizeSlider, &WeaponStore::magSizeText},
};

void buildStats(SceneObject& screen, WeaponStore& store) {
    SceneObject& card =
        picture(screen, "Stats", Place::at(Middle, {StatsX, -40}, {600, 700}), "store_stats")
            .object();
    label(card, "Title", Place::at({0.5f, 1.0f}, {0, -58}, {520, 70}), "武器属性", theme::LabelSize,
          theme::Text, true);
    // Seven rows 80 apart run from 215 down to -265, inside the card's bottom edge at -350.
    float y = 215.0f;
    for (const Stat& stat : Stats) {
        // Made a std::string so that the suffixes below can be joined on with +.
        const std::string name = stat.name;
        label(card, name + "Label", Place::at(Middle, {-170, y}, {160, 60}), stat.caption,
              theme::SmallSize, theme::Muted, false, Text::Alignment::MiddleLeft);
        // Reads as store.*(stat.slider): the dot binds tighter than .*, so the row picks the field
        // and the store supplies the object.
        store.*stat.slider =
            &statBar(card, name + "Slider", Place::at(Middle, {35, y}, {220, 16}), stat.max);
        store.*stat.text = &label(card, name + "Text", Place::at(Middle, {200, y}, {100, 60}), "0",
                                  38.0f, theme::Text, true, Text::Alignment::MiddleRight);
        y -= 80.0f;
    }
}

// The turning previews of the ten weapons over the stage, and the arrows that browse them.
void buildPreview(SceneObject& screen, WeaponStore& store) {
    picture(screen, "Stage", Place::at(Middle, {PreviewX, PreviewY - 10}, {680, 400}),
            "store_stage");
    SceneObject& preview = widgets::rect(
        screen, "Preview", Place::at(Middle, {PreviewX, PreviewY - PreviewDrop}, PreviewSize));
    // The slots must come in weapon index order, as they are copied index by index into the store.
    // Each must also carry a RotateSwipe, which the loop at the end uses without a check.
    const auto slots = buildWeaponTurntable(preview,
                                            {PreviewSize, PreviewFieldOfView, PreviewPitchDegrees,
                                             PreviewDegreesPerSecond, PreviewMargin, true},
                                            "weaponModels");
    for (int i = 0; i < WeaponCount; ++i)
        store.weaponModels[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i)];

    // The arrows stand at x -640 and 40, that is 40 outside the preview's edges, so they do not
    // lie over the area where a finger turns the weapon.
    Button& left = iconButton(screen, "LeftButton", Middle, {PreviewX - 340, PreviewY},
                              "store_back", [&store] { store._LeftButton(); });
    Button& right = iconButton(screen, "RightButton", Middle, {PreviewX + 340, PreviewY},
                               "store_forward", [&store] { store._RightButton(); });
    // A finger turning the weapon puts the arrows away until it lifts.
    for (SceneObject* slot : slots)
        slot->get<RotateSwipe>()->UIElements = {&left.object(), &right.object()};
}

// Below the preview: the price on the buy button, or the owned badge.
void buildPurchase(SceneObject& screen, WeaponStore& store) {
    // Used for the buy button and the owned badge alike, so that swapping them moves nothing.
    const Place place = Place::at(Middle, {PreviewX, -250}, WideButtonSize);
    // Sends no index, unlike the grid's buy buttons: the store itself has to know which weapon
    // this screen shows.
    Button& buy = pictureButton(screen, "buyButton", place, "store_wide_buy", "", Color{},
                                [&store] { store._BuyButton(); });
    store.buyButton = &buy.object();
    // Set before the price icon, which starts as gold. The confirmation's icon reads the same
    // field later.
    store.goldSprite = store_style::GoldIcon;
    store.secretPointSprite = store_style::SpIcon;
    store.priceIcon = &picture(buy.object(), "priceIcon",
                               Place::at(Middle, {-130, LabelLift}, {62, 62}), store.goldSprite);
    // An icon, a number and a word share the button, at -130, -15 and 125 from its middle. The
    // number is left-aligned so that it starts beside the icon whatever its length.
    store.priceText =
        &label(buy.object(), "priceText", Place::at(Middle, {-15, LabelLift}, {150, 80}), "0",
               theme::LabelSize, theme::InkOnAmber, true, Text::Alignment::MiddleLeft);
    label(buy.object(), "Text", Place::at(Middle, {125, LabelLift}, {140, 80}), "购买",
          theme::LabelSize, theme::InkOnAmber, true);

    SceneObject& owned = picture(screen, "ownedButton", place, "store_wide_done").object();
    store.ownedButton = &owned;
    picture(owned, "Icon", Place::at(Middle, {-80, 0}, {52, 52}), "store_check", theme::Positive);
    label(owned, "Text", Place::at(Middle, {30, 0}, {180, 80}), "已拥有", theme::LabelSize,
          theme::Positive, true);
}

void buildFullSpecification(SceneObject& tab, WeaponStore& store, StorePanelParts& parts) {
    // Created under the weapons tab, so it goes out of sight when that tab is hidden.
    SceneObject& details = screen(tab, "fullSpecificationPanel");
    store.fullSpecificationPanel = &details;
    SceneObject& bar = topBar(details);
    iconButton(bar, "CloseFullSpecificationPanelButton", {0.0f, 0.5f}, {95, 0}, "store_back",
               [&store] { store._CloseFullSpecificationPanelButton(); });
    store.weaponNameText =
        &label(bar, "weaponNameText", Place::at({0.0f, 0.5f}, {420, 0}, {460, 100}), "",
               theme::HeadingSize, theme::Text, true, Text::Alignment::MiddleLeft);
    // This bar has its own gold and SP texts, since it covers the top of the screen; both go to
    // parts so that they can be kept in step with the store's.
    parts.fullSpecificationGold =
        &counter(bar, "fullSpecificationGold", {1.0f, 0.5f}, {-410, 0}, store_style::GoldIcon);
    parts.fullSpecificationSP =
        &counter(bar, "fullSpecificationSP", {1.0f, 0.5f}, {-160, 0}, store_style::SpIcon);
    buildPreview(details, store);
    buildPurchase(details, store);
    buildStats(details, store);
}

void buildPermission(SceneObject& tab, WeaponStore& store) {
    // The struct is local, but its members refer to objects in the scene, so their addresses can
    // be kept after this call.
    const PurchaseDialog ask = purchaseDialog(
        tab, [&store] { store._ClosePermissionPanelButton(); },
        [&store] { store._GrantPermission(); });
    store.permissionPanel = &ask.panel;
    store.permissionPriceText = &ask.priceText;
    store.permissionNameText =
        &label(ask.panel, "permissionNameText", Place::at(Middle, {0, 95}, {900, 90}), "",
               theme::RibbonTitleSize, theme::Amber, true);
    // Reads store.goldSprite, which buildPurchase assigns; built earlier, it would start without
    // that picture. The pointer is kept because a weapon may cost gold or SP.
    store.permissionPriceIcon =
        &picture(ask.panel, "permissionPriceIcon", PurchaseIconPlace, store.goldSprite);
}

void buildPopup(SceneObject& tab, WeaponStore& store) {
    SceneObject& offer = dialog(tab, "popup", "store_popup", {1040.0f, 720.0f});
    store.popup = &offer;
    label(offer, "Title", Place::at(Middle, {0, 295}, {800, 80}), "解锁新武器", 56.0f, theme::Amber,
          true);
    label(offer, "Subtitle", Place::at(Middle, {0, 232}, {800, 50}), "更强的火力, 更快的胜利",
          theme::SmallSize, theme::Muted);
    picture(offer, "Stage", Place::at(Middle, {0, 40}, {680, 400}), "store_stage");
    // Fills the table by weapon index, so that the popup can change its picture by looking one up.
    // It has to run before popupImage takes entry 0.
    for (int i = 0; i < WeaponCount; ++i)
        store.popupSprites[static_cast<std::size_t>(i)] = weaponPortrait(i);
    store.popupImage = &picture(offer, "popupImage", Place::at(Middle, {0, 50}, {640, 320}),
                                store.popupSprites[0]);
    // Keeps a portrait's proportions inside the 640 by 320 box, whichever weapon is shown.
    store.popupImage->preserveAspect = true;
    store.popupNameText = &label(offer, "popupNameText", Place::at(Middle, {0, -170}, {800, 80}),
                                 "", 52.0f, theme::Text, true);
    pictureButton(offer, "SelectWeaponPopupButton", Place::at(Middle, {0, -282}, WideButtonSize),
                  "store_wide_buy", "去看看", theme::InkOnAmber,
                  [&store] { store._SelectWeaponPopupButton(); });
    // Placed from the dialog's middle: its half size is 520 by 360, so {455, 295} is 65 in from
    // both the right and the top edge.
    iconButton(offer, "ClosePopup", Middle, {455, 295}, "store_close",
               [&store] { store._ClosePopup(); });
}

}  // namespace

// Keep the specification first: it sets goldSprite for the confirmation. The confirmation and
// popup come after it as later children of the same tab, and so lie over it.
void buildWeaponScreens(SceneObject& weaponsPanel, WeaponStore& store, StorePanelParts& parts) {
    buildFullSpecification(weaponsPanel, store, parts);
    buildPermission(weaponsPanel, store);
    buildPopup(weaponsPanel, store);
}

}  // namespace mg::store_tabs
