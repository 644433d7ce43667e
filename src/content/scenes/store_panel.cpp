/*
 * Assembles the whole store panel and returns pointers to what the main menu scene still has to
 * connect. The three components go onto the panel first, because the buttons built after them
 * capture references to them. The top bar, the two tabs and the currency warning follow, each
 * giving its objects to the navigation or to parts. Once all are in place the weapons tab is
 * selected and the panel is hidden.
 */
#include "content/scenes/store_panel.hpp"

#include "content/scenes/store_panel_tabs.hpp"
#include "content/widgets/store_widgets.hpp"
#include "economy/gadget_store.hpp"
#include "economy/new_store_manager.hpp"
#include "economy/weapon_store.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

using namespace store_widgets;

// Tabs 230 wide at x 480 and 720 cover 365 to 595 and 605 to 835, so their touch areas stay 10
// apart.
const glm::vec2 TabSize{230.0f, 110.0f};

// A tab button of the top bar: an idle icon and label, and over them its highlight (icon
// and label lit, an orange line below), which the tab bar shows for the open tab.
SceneObject& tab(SceneObject& bar, std::string name, float x, std::string icon, std::string title,
                 std::function<void()> onClick, std::string highlightName) {
    // Has neither picture nor caption of its own; both faces are added below as children.
    Button& button = pictureButton(bar, std::move(name), Place::at({0.0f, 0.5f}, {x, 0}, TabSize),
                                   "", "", Color{}, std::move(onClick));
    button.object().get<Image>()->color = theme::Clear;  // takes touches unseen
    // Draws the same icon and label in a given colour. It runs twice, so icon and title are used
    // by reference and must not be moved away in it.
    const auto face = [&](SceneObject& parent, Color color) {
        picture(parent, "Icon", Place::at({0.5f, 0.5f}, {-58, 0}, {72, 48}), icon, color);
        label(parent, "Label", Place::at({0.5f, 0.5f}, {32, 0}, {120, 80}), title,
              theme::ButtonLabelSize, color, true);
    };
    face(button.object(), theme::Muted);
    // Fills the button exactly, so the lit icon and label land on the idle ones and cover them
    // when shown.
    SceneObject& highlight =
        widgets::rect(button.object(), std::move(highlightName), Place::fill());
    face(highlight, theme::Text);
    // Anchored to both ends of the bottom edge, so its width is relative: -40 makes it 190 on a
    // tab of 230, at a height of 8.
    picture(highlight, "Line", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0, 6}, {-40, 8}, {0.5f, 0.5f}}, "",
            theme::Amber);
    return highlight;
}

void buildTopBar(SceneObject& panel, NewStoreManager& navigation, StorePanelParts& parts) {
    SceneObject& bar = topBar(panel);
    // Has no action yet: the button goes out through parts for the main menu to bind.
    parts.closeStoreButton =
        &iconButton(bar, "CloseStoreButton", {0.0f, 0.5f}, {95, 0}, "store_back", nullptr);
    label(bar, "Title", Place::at({0.0f, 0.5f}, {265, 0}, {170, 100}), "商店", theme::HeadingSize,
          theme::Text, true, Text::Alignment::MiddleLeft);
    // The navigation keeps the highlight, not the button, since that is the part that changes with
    // the open tab.
    navigation.weaponsPressedButton = &tab(
        bar, "WeaponsButton", 480, "store_tab_weapons", "武器",
        [&navigation] { navigation._WeaponsButton(); }, "weaponsPressedButton");
    navigation.gadgetsPressedButton = &tab(
        bar, "GadgetsButton", 720, "store_tab_gadgets", "道具",
        [&navigation] { navigation._GadgetsButton(); }, "gadgetsPressedButton");
    parts.storeGold = &counter(bar, "storeGold", {1.0f, 0.5f}, {-410, 0}, store_style::GoldIcon);
    parts.storeSP = &counter(bar, "storeSP", {1.0f, 0.5f}, {-160, 0}, store_style::SpIcon);
}

void buildNotEnoughCurrencyPanel(SceneObject& panel, NewStoreManager& navigation) {
    SceneObject& dialogPanel =
        dialog(panel, "notEnoughCurrencyPanel", "store_modal", {1000.0f, 560.0f});
    navigation.notEnoughCurrencyPanel = &dialogPanel;
    // Set before the picture below, which starts as navigation.gold. Together with the gold
    // message it makes a consistent first state.
    navigation.gold = store_style::GoldIcon;
    navigation.sp = store_style::SpIcon;
    navigation.adrenaline = store_style::AdrenalineIcon;
    navigation.grenade = store_style::GrenadeIcon;
    navigation._image = &picture(dialogPanel, "_image",
                                 Place::at(glm::vec2(0.5f), {0, 150}, {150, 150}), navigation.gold);
    navigation.notEnoughCurrencyText =
        &label(dialogPanel, "notEnoughCurrencyText", Place::at(glm::vec2(0.5f), {0, 10}, {900, 90}),
               NewStoreManager::NotEnoughGoldMessage, 56.0f, theme::Text, true);
    navigation.notEnoughCurrencyHint =
        &label(dialogPanel, "Hint", Place::at(glm::vec2(0.5f), {0, -65}, {900, 60}),
               NewStoreManager::EarnMoreHint, theme::SmallSize, theme::Muted);
    pictureButton(dialogPanel, "CloseNotEnoughCurrencyButton",
                  Place::at(glm::vec2(0.5f), {0, -185}, {440, 112}), "store_wide_buy", "知道了",
                  theme::InkOnAmber, [&navigation] { navigation._CloseNotEnoughCurrencyButton(); });
}

}  // namespace

StorePanelParts buildStorePanel(SceneObject& canvas) {
    // A local returned by value. The callbacks must capture the components, which live on the
    // panel, and not this struct, which is gone after the return.
    StorePanelParts parts;
    SceneObject& panel =
        widgets::image(canvas, "storePanel", Place::fill(), Color{}, "store_backdrop").object();
    parts.storePanel = &panel;
    panel.add<SafeArea>();
    parts.navigation = &panel.add<NewStoreManager>();
    parts.weaponStore = &panel.add<WeaponStore>();
    parts.gadgetStore = &panel.add<GadgetStore>();

    buildTopBar(panel, *parts.navigation, parts);
    // The call also builds the weapon screens and fills some parts fields, so parts is complete
    // only after both tab builders have run.
    parts.navigation->weaponsPanel = &store_tabs::buildWeaponsTab(panel, *parts.weaponStore, parts);
    parts.navigation->gadgetsPanel = &store_tabs::buildGadgetsTab(panel, *parts.gadgetStore, parts);
    buildNotEnoughCurrencyPanel(panel, *parts.navigation);

    // The store opens on the weapons tab; the main menu asks for it again each time.
    parts.navigation->EnableButton(parts.navigation->weaponsPressedButton);
    // Needs both tab panels and both highlights assigned, so it has to follow the builders above.
    parts.navigation->EnablePanel(parts.navigation->weaponsPanel);
    // Comes last, after the starting tab is chosen, so the panel is handed over hidden but ready
    // to show.
    panel.setActive(false);
    return parts;
}

}  // namespace mg
