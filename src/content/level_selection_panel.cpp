/*
 * Assembles the level selection screen: a sideways scrolling map of numbered level buttons, a top
 * bar, a description box, a bottom bar and a hint bubble. buildLevelSelectionPanel adds the
 * LevelSelection component first, and the part builders then store pointers to what they create in
 * it, so that it can drive the screen afterwards. Taps run the other way, through lambdas that
 * hold a reference to that component. The gold and SP counters are an exception: their pointers go
 * to the ConstantUpdate passed in.
 */
#include <string>

#include "content/level_descriptions.hpp"
#include "content/main_menu_parts.hpp"
#include "content/menu_palette.hpp"
#include "content/menu_widgets.hpp"
#include "economy/constant_update.hpp"
#include "menus/level_selection.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
namespace pal = menuPalette;

// The map: level buttons left to right, with room before the first and after the last so
// that the map still fills the widest screen when either end is brought into view.
constexpr int LevelButtonCount = 60;
constexpr float FirstButtonX = 1700.0f;
constexpr float ButtonSpacing = 260.0f;
constexpr float MapEndMargin = 1000.0f;
// Level 1 sits at 1700 and level 60 at 1700 + 260 * 59 = 17040, so with the end margin the map is
// 18040 wide. A change to the count or the spacing resizes the map and its terrain too.
constexpr float MapWidth = FirstButtonX + ButtonSpacing * (LevelButtonCount - 1) + MapEndMargin;
constexpr float MapHeight = 1080.0f;
constexpr float ButtonSize = 150.0f;
// The map's ground, one stretch of terrain after another, each in its own colours.
constexpr float TileWidth = 2400.0f;
constexpr Color Terrains[] = {
    Color::bytes(120, 160, 96),   // grassland
    Color::bytes(212, 178, 120),  // desert
    Color::bytes(200, 214, 226),  // snowfield
    Color::bytes(150, 140, 130),  // ruins
};

// Takes a zero-based index and measures from the map's left edge. The buttons and the aim marker
// are both placed with it, which keeps them in line.
float buttonX(int index) {
    return FirstButtonX + ButtonSpacing * static_cast<float>(index);
}

// A level's button: its badge, the number ("Text"), the lock marker ("Locked": the badge
// darkened and a padlock) and the open marker ("Unlocked": a star).
void levelButton(SceneObject& content, int index) {
    // The object's name and its label count from one: index 0 gives LevelButton1 with the label 1.
    // No click handler is passed at this point.
    Button& button =
        widgets::button(content, "LevelButton" + std::to_string(index + 1),
                        Place::at({0.0f, 0.5f}, {buttonX(index), 0}, {ButtonSize, ButtonSize}),
                        std::to_string(index + 1), nullptr, pal::Amber);
    SceneObject& face = button.object();
    static_cast<Image*>(button.targetGraphic)->picture = "level_badge";
    Text& number = *face.child("Text")->get<Text>();
    number.fontSize = 58.0f;
    number.bold = true;
    number.color = pal::Backdrop;

    // Both markers are left active here, so whatever shows a level's state has to switch off the
    // one that does not apply. The padlock is a child of Locked and is hidden along with it.
    Image& locked =
        mw::decoration(face, "Locked", Place::fill(), Color::bytes(20, 24, 30, 170), "level_badge");
    mw::decoration(locked.object(), "Padlock", Place::at({1, 0}, {-30, 30}, {70, 70}), Color{},
                   "icon_lock");
    mw::decoration(face, "Unlocked", Place::at({1, 1}, {-24, -24}, {70, 70}), Color{}, "icon_star");
}

RectTransform& buildMap(SceneObject& panel, LevelSelection& levels) {
    Image& view = widgets::image(panel, "MapView", Place::fill(), pal::Backdrop);
    auto& scroll = view.object().add<ScrollView>();
    scroll.vertical = false;
    levels.mapScroll = &scroll;

    // The map is anchored to the middle of the view but has its pivot on its own left edge, so its
    // x is the distance from the view's centre to the map's left end. With x set to AimOffsetX -
    // 1700 at the end of this function, the button at 1700 lies exactly AimOffsetX from the
    // centre. A different pivot or anchor would upset that sum.
    SceneObject& map =
        widgets::rect(view.object(), "menuContainer",
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {MapWidth, MapHeight}, {0.0f, 0.5f}});
    scroll.content = map.get<RectTransform>();
    levels.menuContainer = scroll.content;
    // The division rounds down and the extra tile covers the rest: 18040 / 2400 gives 7, so 8
    // tiles span 19200 and the last runs past the map's end. Tile t takes colour t * 4 / 8 in
    // whole numbers: 0, 0, 1, 1, 2, 2, 3, 3. The multiplication has to come first, as t / 8 would
    // be 0 throughout.
    const int tiles = static_cast<int>(MapWidth / TileWidth) + 1;
    for (int t = 0; t < tiles; ++t)
        mw::decoration(map, "Terrain" + std::to_string(t),
                       {{0, 0},
                        {0, 1},
                        {TileWidth * (static_cast<float>(t) + 0.5f), 0},
                        {TileWidth, 0},
                        {0.5f, 0.5f}},
                       Terrains[t * std::size(Terrains) / tiles], "map_tile");

    SceneObject& content = widgets::rect(map, "content", Place::fill());
    levels.content = &content;
    for (int i = 0; i < LevelButtonCount; ++i) levelButton(content, i);

    Image& aim =
        mw::decoration(map, "aimContainer", Place::at({0.0f, 0.5f}, {buttonX(0), 0}, {250, 250}),
                       Color{}, "aim_marker");
    levels.aimContainer = aim.object().get<RectTransform>();
    // The map opens with level 1 where a chosen level comes to rest.
    levels.menuContainer->anchoredPosition.x = LevelSelection::AimOffsetX - buttonX(0);
    return *levels.menuContainer;
}

void buildTopBar(SceneObject& panel, LevelSelection& levels, ConstantUpdate& currency) {
    Image& bar = mw::decoration(panel, "TopBar", {{0, 1}, {1, 1}, {0, -70}, {0, 140}, {0.5f, 0.5f}},
                                pal::Bar);
    mw::iconButton(
        bar.object(), "CloseLevelSelectionButton", Place::at({0, 0.5f}, {90, 0}, {110, 110}),
        "icon_back", [&levels] { levels._CloseLevelSelectionButton(); }, pal::Steel);
    widgets::text(bar.object(), "Title", Place::at({0, 0.5f}, {440, 0}, {520, 90}), "选择关卡",
                  58.0f, Text::Alignment::MiddleLeft, pal::Text)
        .bold = true;
    currency.levelSelectionGold =
        &mw::counter(bar.object(), "levelSelectionGold", Place::at({1, 0.5f}, {-520, 0}, {300, 80}),
                     "icon_coin", pal::GoldText);
    currency.levelSelectionSP =
        &mw::counter(bar.object(), "levelSelectionSP", Place::at({1, 0.5f}, {-190, 0}, {300, 80}),
                     "icon_sp", pal::SpText);
}

void buildDescription(SceneObject& panel, LevelSelection& levels) {
    Image& box = mw::panel(panel, "levelDescription", Place::at({0, 0.5f}, {380, 90}, {660, 560}),
                           pal::Panel);
    levels.levelDescription = &box.object();
    levels.descriptionText = &widgets::text(box.object(), "descriptionText", Place::fill(40.0f), "",
                                            40.0f, Text::Alignment::UpperLeft, pal::Text);
    levels.descriptions = levelDescriptions();
}

// A gadget count the player can tap to buy more: the pill, the count and a plus badge.
Text& gadgetButton(SceneObject& bar, const std::string& name, float x, const char* icon,
                   std::function<void()> onClick) {
    Button& button = widgets::button(bar, name, Place::at({0, 0.5f}, {x, 0}, {200, 110}), "",
                                     std::move(onClick), pal::PanelDeep);
    static_cast<Image*>(button.targetGraphic)->picture = "pill.9";
    SceneObject& face = button.object();
    // The button's own label is switched off because the count is a separate text, placed between
    // the icon and the plus badge.
    face.child("Text")->setActive(false);
    mw::decoration(face, "Icon", Place::at({0, 0.5f}, {55, 0}, {90, 90}), Color{}, icon);
    Text& count = widgets::text(face, name + "Count", Place::at({0.5f, 0.5f}, {10, 0}, {80, 80}),
                                "0", 48.0f, Text::Alignment::MiddleCenter, pal::Text);
    count.bold = true;
    mw::decoration(face, "Plus", Place::at({1, 0.5f}, {-45, 0}, {60, 60}), pal::Olive, "icon_plus");
    return count;
}

void buildBottomBar(SceneObject& panel, LevelSelection& levels) {
    Image& bar = mw::decoration(panel, "BottomBar",
                                {{0, 0}, {1, 0}, {0, 100}, {0, 200}, {0.5f, 0.5f}}, pal::Bar);
    SceneObject& strip = bar.object();

    Image& card =
        mw::panel(strip, "WeaponCard", Place::at({0, 0.5f}, {280, 0}, {500, 170}), pal::PanelDeep);
    // The pictures are stacked on one spot of the card and none is hidden here, so just one should
    // be active when the card is seen. Index i ties a slot in weapons to the picture weapon_i.
    for (int i = 0; i < LevelSelection::WeaponCount; ++i)
        levels.weapons[static_cast<std::size_t>(i)] =
            &mw::decoration(card.object(), "weapons[" + std::to_string(i) + "]",
                            Place::at({0, 0.5f}, {125, 0}, {220, 110}), Color{},
                            "weapon_" + std::to_string(i))
                 .object();
    widgets::text(card.object(), "WeaponCaption", Place::at({0, 0.5f}, {365, 30}, {250, 50}),
                  "当前武器", 32.0f, Text::Alignment::MiddleLeft, pal::Muted);
    levels.weaponNameText =
        &widgets::text(card.object(), "weaponNameText", Place::at({0, 0.5f}, {365, -22}, {250, 64}),
                       "", 46.0f, Text::Alignment::MiddleLeft, pal::Text);
    levels.weaponNameText->bold = true;

    levels.adrenaline_25Text = &gadgetButton(strip, "Adrenaline_25Button", 660, "icon_adrenaline",
                                             [&levels] { levels._Adrenaline_25Button(); });
    levels.explosive_G65Text = &gadgetButton(strip, "Explosive_G65Button", 880, "icon_grenade",
                                             [&levels] { levels._Explosive_G65Button(); });

    // Made before the play button so that it lies behind; at 480 by 220 it reaches 40 units past
    // the button's sides and 30 above and below.
    Image& glow =
        mw::decoration(strip, "highlightImage", Place::at({1, 0.5f}, {-230, 0}, {480, 220}),
                       pal::Amber.withAlpha(0.45f), "glow");
    levels.highlightImage = &glow.object();
    levels.playButton = &mw::button(
        strip, "playButton", Place::at({1, 0.5f}, {-230, 0}, {400, 160}), "开始任务",
        [&levels] { levels._PlayButton(); }, pal::Olive, "icon_play", 60.0f);
}

void buildTutorial(SceneObject& panel, LevelSelection& levels) {
    // Measured from the panel's bottom right corner: it spans 235 to 325 above the lower edge,
    // just clear of the 200 units of the bottom bar.
    Image& bubble = mw::decoration(panel, "tutorialPanel",
                                   Place::at({1, 0}, {-380, 280}, {700, 90}), pal::Amber, "pill.9");
    widgets::text(bubble.object(), "Text", Place::fill(10.0f), "第一关已经选好，点击开始任务！",
                  38.0f, Text::Alignment::MiddleCenter, pal::Backdrop)
        .bold = true;
    levels.tutorialPanel = &bubble.object();
}

}  // namespace

// Returns with the panel still inactive, so showing it is left to the caller. The component sits
// on the panel itself, above the buttons whose lambdas refer to it, and has to last as long as
// they do.
LevelSelection& buildLevelSelectionPanel(SceneObject& canvas, ConstantUpdate& currency) {
    SceneObject& panel = widgets::rect(canvas, "levelSelectionPanel", Place::fill());
    // Inactive while it is put together: the screen's opening runs once it is shown.
    panel.setActive(false);
    auto& levels = panel.add<LevelSelection>();
    levels.levelSelectionPanel = &panel;
    buildMap(panel, levels);
    buildTopBar(panel, levels, currency);
    buildDescription(panel, levels);
    buildBottomBar(panel, levels);
    buildTutorial(panel, levels);
    return levels;
}

}  // namespace mg
