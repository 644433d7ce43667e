/*
 * Builds the level selection screen: a sideways-scrolling map of levels, with a top bar, a level
 * description, a bottom bar and two notices laid over it. One LevelSelection component on the
 * panel is created first, and the builders then store in it pointers to the widgets they make.
 * Button presses go back to that component, while the currency and gadget count texts are also
 * handed to ConstantUpdate. Creation order matters throughout, because later siblings are drawn
 * over earlier ones.
 */
#include <string>

#include "content/scenes/main_menu_parts.hpp"
#include "content/widgets/button_face.hpp"
#include "content/widgets/level_trail.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "content/world/level_descriptions.hpp"
#include "content/world/weapon_turntable.hpp"
#include "economy/constant_update.hpp"
#include "menus/level_selection.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
using namespace panels;

// The map: level buttons left to right, with room before the first and after the last so
// that the map still fills the widest screen when either end is brought into view.
constexpr int LevelButtonCount = 60;
// Distances run from the map's left edge. With 60 levels the width is 1700 + 260 * 59 + 1000 =
// 18040, so changing the level count resizes the map and its terrain as well.
constexpr float FirstButtonX = 1700.0f;
constexpr float ButtonSpacing = 260.0f;
constexpr float MapEndMargin = 1000.0f;
constexpr float MapWidth = FirstButtonX + ButtonSpacing * (LevelButtonCount - 1) + MapEndMargin;
constexpr float MapHeight = 1080.0f;
constexpr float ButtonSize = 150.0f;
// The map's ground: stretches of terrain (theme::MapTerrains) this wide, blended over seams.
constexpr float TileWidth = 2400.0f;
constexpr float SeamWidth = 1000.0f;

// Takes a zero-based index: 0 gives 1700 and 59 gives 17040, which leaves the end margin of 1000.
// The level buttons, the aim marker and the map's opening position all use it, so they stay in
// step.
float buttonX(int index) {
    return FirstButtonX + ButtonSpacing * static_cast<float>(index);
}

// A level's button: its badge, the number ("Text"), the lock marker ("Locked": the badge
// darkened and a padlock) and the open marker ("Unlocked": a star).
void levelButton(SceneObject& content, int index) {
    // Names and numbers shown count from 1 while the index counts from 0, so index 0 becomes
    // LevelButton1. No click handler is passed here.
    ButtonFace& look =
        pressableFace(content, "LevelButton" + std::to_string(index + 1),
                      Place::at({0.0f, 0.5f}, {buttonX(index), 0}, {ButtonSize, ButtonSize}),
                      theme::Amber, "level_badge", nullptr);
    SceneObject& face = look.object();
    Text& number = widgets::text(face, "Text", Place::fill(), std::to_string(index + 1), 60.0f,
                                 Text::Alignment::MiddleCenter, theme::Ground);
    number.bold = true;
    look.addContent(number);
    // Created after the number, so it darkens the number along with the badge. The padlock is its
    // child and is shown or hidden with it; the star is a separate sibling.
    Image& locked = mw::decoration(face, "Locked", Place::fill(), theme::Locked, "level_badge");
    icon(locked.object(), "Padlock", Place::at({1, 0}, {-12, 18}, {64, 64}), "icon_lock");
    icon(face, "Unlocked", Place::at({1, 1}, {-22, -22}, {72, 72}), "icon_star");
}

void buildMap(SceneObject& panel, LevelSelection& levels) {
    Image& view = widgets::image(panel, "MapView", Place::fill(), theme::Ground);
    auto& scroll = view.object().add<ScrollView>();
    scroll.vertical = false;
    levels.mapScroll = &scroll;

    // Anchored to the middle of the view but pivoted on its left edge, so the container's x is the
    // distance from the view's centre to the map's left edge.
    SceneObject& map =
        widgets::rect(view.object(), "menuContainer",
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {MapWidth, MapHeight}, {0.0f, 0.5f}});
    scroll.content = map.get<RectTransform>();
    levels.menuContainer = scroll.content;
    // Rounds down and adds one so that the tiles reach the map's right end: 18040 / 2400 gives 7,
    // hence 8 tiles covering 19200.
    constexpr int tiles = static_cast<int>(MapWidth / TileWidth) + 1;
    // Spreads the terrains evenly over the tiles by integer division. With four terrains and 8
    // tiles, tiles 0 and 1 would take the first and tiles 2 and 3 the second. As tile stays below
    // tiles, the index stays inside the array.
    const auto terrainOf = [](int tile) {
        return theme::MapTerrains[tile * static_cast<int>(std::size(theme::MapTerrains)) / tiles];
    };
    for (int t = 0; t < tiles; ++t) {
        const float left = TileWidth * static_cast<float>(t);
        mw::decoration(map, "Terrain" + std::to_string(t),
                       {{0, 0}, {0, 1}, {left + TileWidth * 0.5f, 0}, {TileWidth, 0}, {0.5f, 0.5f}},
                       terrainOf(t), "map_tile");
        // Where the terrain changes, the one behind fades into the next across the border.
        if (t > 0 && terrainOf(t) != terrainOf(t - 1))
            mw::decoration(map, "Seam" + std::to_string(t),
                           {{0, 0}, {0, 1}, {left, 0}, {SeamWidth, 0}, {0.5f, 0.5f}},
                           terrainOf(t - 1), "map_seam");
    }

    // The trail is created before the buttons' container so that its dots pass beneath the
    // buttons.
    SceneObject& trail = widgets::rect(map, "Trail", Place::fill());
    SceneObject& content = widgets::rect(map, "content", Place::fill());
    levels.content = &content;
    for (int i = 0; i < LevelButtonCount; ++i) levelButton(content, i);
    auto& dots = trail.add<LevelTrail>();
    dots.content = &content;
    // There is one gap fewer than there are levels, so 60 buttons need 59 sets of dots. All start
    // at the same spot without a colour of their own; LevelTrail receives them in creation order.
    for (int i = 0; i < (LevelButtonCount - 1) * LevelTrail::DotsPerGap; ++i)
        dots.dots.push_back(&mw::decoration(trail, "Dot", Place::at({0.0f, 0.5f}, {0, 0}, {26, 26}),
                                            Color{}, theme::PillShape));

    // A child of the map, so it travels with the levels as they scroll. It starts on level 1.
    Image& aim =
        mw::decoration(map, "aimContainer", Place::at({0.0f, 0.5f}, {buttonX(0), 0}, {250, 250}),
                       Color{}, "aim_marker");
    levels.aimContainer = aim.object().get<RectTransform>();
    // Added to the view rather than the map, so the haze does not move with the scrolled content
    // and is drawn over it.
    buildMapHaze(view.object(), scroll);
    // The map opens with level 1 where a chosen level comes to rest.
    levels.menuContainer->anchoredPosition.x = LevelSelection::AimOffsetX - buttonX(0);
}

void buildTopBar(SceneObject& panel, LevelSelection& levels, ConstantUpdate& currency) {
    SceneObject& bar = mw::edgeBar(panel, "TopBar", true, 140).object();
    roundButton(bar, "CloseLevelSelectionButton", Place::at({0, 0.5f}, {90, 0}, {116, 116}),
                "icon_back", theme::Steel, [&levels] { levels._CloseLevelSelectionButton(); });
    widgets::text(bar, "Title", Place::at({0, 0.5f}, {440, 0}, {520, 90}), "选择关卡",
                  theme::HeadingSize, Text::Alignment::MiddleLeft, theme::Text)
        .bold = true;
    // These counters go to ConstantUpdate instead of LevelSelection.
    currency.levelSelectionGold =
        &mw::counter(bar, "levelSelectionGold", Place::at({1, 0.5f}, {-500, 0}, {280, 76}),
                     "icon_coin", theme::Gold);
    currency.levelSelectionSP = &mw::counter(
        bar, "levelSelectionSP", Place::at({1, 0.5f}, {-190, 0}, {280, 76}), "icon_sp", theme::Sp);
}

void buildDescription(SceneObject& panel, LevelSelection& levels) {
    SceneObject& box =
        mw::card(panel, "levelDescription", Place::at({0, 0.5f}, {380, 90}, {660, 560})).object();
    levels.levelDescription = &box;
    levels.descriptionText =
        &widgets::text(box, "descriptionText", Place::fill(44.0f), "", theme::BodySize,
                       Text::Alignment::UpperLeft, theme::Text);
    // The text above starts empty; the descriptions are stored beside it for the component to draw
    // on.
    levels.descriptions = levelDescriptions();
}

// A gadget count the player can tap to buy more: the pill, the count and a plus badge.
Text& gadgetButton(SceneObject& bar, const std::string& name, float x, const char* picture,
                   std::function<void()> onClick) {
    // The handler is moved into the face, and the returned count is what the caller keeps for
    // later updates. It reads 0 until then.
    ButtonFace& look = pressableFace(bar, name, Place::at({0, 0.5f}, {x, 0}, {240, 110}),
                                     theme::Steel, theme::PillShape, std::move(onClick));
    SceneObject& face = look.object();
    look.addContent(icon(face, "Icon", Place::at({0, 0.5f}, {52, 0}, {84, 84}), picture));
    Text& count = widgets::text(face, name + "Count", Place::at({0.5f, 0.5f}, {4, 0}, {90, 80}),
                                "0", 48.0f, Text::Alignment::MiddleCenter, theme::Text);
    count.bold = true;
    // Lets a longer count fit the 90-wide space between the icon and the plus badge.
    count.shrinkToFit = true;
    look.addContent(count);
    look.addContent(
        icon(face, "Plus", Place::at({1, 0.5f}, {-40, 0}, {54, 54}), "icon_plus", theme::Green));
    return count;
}

void buildBottomBar(SceneObject& panel, LevelSelection& levels) {
    SceneObject& bar = mw::edgeBar(panel, "BottomBar", false, 200).object();
    SceneObject& card =
        mw::card(bar, "WeaponCard", Place::at({0, 0.5f}, {280, 0}, {500, 170})).object();
    // The equipped weapon's own model, turning, one slot per weapon index.
    const glm::vec2 viewSize{220.0f, 120.0f};
    SceneObject& view = widgets::rect(card, "WeaponView", Place::at({0, 0.5f}, {130, 0}, viewSize));
    const auto slots =
        buildWeaponTurntable(view, {viewSize, 25.0f, 12.0f, 40.0f, 1.15f, false}, "weapons");
    // Slots are copied by position, so the turntable must supply at least WeaponCount of them, in
    // weapon index order.
    for (int i = 0; i < LevelSelection::WeaponCount; ++i)
        levels.weapons[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i)];
    widgets::text(card, "WeaponCaption", Place::at({0, 0.5f}, {370, 30}, {240, 50}), "当前武器",
                  theme::CaptionSize, Text::Alignment::MiddleLeft, theme::Muted);
    levels.weaponNameText =
        &widgets::text(card, "weaponNameText", Place::at({0, 0.5f}, {370, -22}, {240, 64}), "",
                       theme::ButtonLabelSize, Text::Alignment::MiddleLeft, theme::Text);
    levels.weaponNameText->bold = true;

    levels.adrenaline_25Text = &gadgetButton(bar, "Adrenaline_25Button", 660, "icon_adrenaline",
                                             [&levels] { levels._Adrenaline_25Button(); });
    levels.explosive_G65Text = &gadgetButton(bar, "Explosive_G65Button", 920, "icon_grenade",
                                             [&levels] { levels._Explosive_G65Button(); });

    // Made before the play button and at the same position, so the glow lies behind it; being 100
    // wider and 80 taller, it shows round the edges.
    levels.highlightImage =
        &mw::decoration(bar, "highlightImage", Place::at({1, 0.5f}, {-230, 0}, {500, 230}),
                        theme::Amber.withAlpha(0.7f), "glow")
             .object();
    levels.playButton =
        &button(bar, "playButton", Place::at({1, 0.5f}, {-230, 0}, {400, 150}), "开始任务",
                "icon_play", theme::Green, [&levels] { levels._PlayButton(); });
    // The label is looked up by its child name, so this depends on button() naming it "Text".
    levels.playButton->object().child("Text")->get<Text>()->fontSize = 56.0f;
}

// Over the map when the campaign has just ended: it says so, and that every level stays
// open to play again.
void buildCampaignComplete(SceneObject& panel, LevelSelection& levels) {
    SceneObject& notice =
        mw::dialog(panel, "campaignCompletePanel", "战役完成", theme::Amber, {1100, 600});
    // The number comes from the same constant that lays out the map, so the message follows a
    // change in the level count.
    widgets::text(notice, "Message", Place::at({0.5f, 0.5f}, {0, 90}, {1000, 80}),
                  "恭喜！全部 " + std::to_string(LevelButtonCount) + " 关都已完成", 56.0f,
                  Text::Alignment::MiddleCenter, theme::Amber)
        .bold = true;
    widgets::text(notice, "Hint", Place::at({0.5f, 0.5f}, {0, -10}, {1000, 60}),
                  "每一关都可以随时重玩", theme::BodySize, Text::Alignment::MiddleCenter,
                  theme::Text);
    // The captured reference names the dialog object itself, not a local, so it still holds after
    // this function returns. Pressing the button just hides the notice.
    button(notice, "CloseCampaignCompleteButton",
           Place::at({0.5f, 0.5f}, {0, -160}, {440, ButtonHeight}), "好的", "icon_play",
           theme::Green, [&notice] { notice.setActive(false); });
    notice.setActive(false);
    levels.campaignCompletePanel = &notice;
}

}  // namespace

LevelSelection& buildLevelSelectionPanel(SceneObject& canvas, ConstantUpdate& currency) {
    SceneObject& panel = widgets::rect(canvas, "levelSelectionPanel", Place::fill());
    panel.add<SafeArea>();
    // Inactive while it is put together: the screen's opening runs once it is shown.
    panel.setActive(false);
    // Must come before the builders, which fill its fields and capture it in their button
    // handlers. The panel owns the component, so the returned reference is good for as long as the
    // panel exists.
    auto& levels = panel.add<LevelSelection>();
    levels.levelSelectionPanel = &panel;
    buildMap(panel, levels);
    buildTopBar(panel, levels, currency);
    buildDescription(panel, levels);
    buildBottomBar(panel, levels);
    // Copied after buildBottomBar, which is where both texts are created; any earlier and the
    // pointers would not yet be set.
    currency.levelSelectionAdrenaline_25 = levels.adrenaline_25Text;
    currency.levelSelectionExplosive_G65 = levels.explosive_G65Text;
    levels.tutorialPanel =
        &mw::bubble(panel, "tutorialPanel", Place::at({1, 0}, {-380, 290}, {720, 90}),
                    "第一关已经选好，点击开始任务！")
             .object();
    // Last, so that the notice lies over everything on the screen, the first-time hint too.
    buildCampaignComplete(panel, levels);
    return levels;
}

}  // namespace mg
