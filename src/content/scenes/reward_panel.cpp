/*
 * Builds the completion banner and the special-level reward screen. The reward screen is driven by
 * a constant table: for each entry one full-size display is built in advance and left hidden, and
 * its place in the table is its index in the controller's rewards array. Showing a prize is then a
 * matter of activating one object, with no building during play.
 */
#include <string>

#include "balance/special_rewards.hpp"
#include "balance/weapon_catalogue.hpp"
#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

using namespace panels;

// One prize of a special level's reward: its picture and how many.
struct Prize {
    // Null marks the weapon, whose portrait is looked up when the display is built.
    const char* picture;
    int count;
};

// The displays in the order of the special levels' reward table: levels 1, 2, 3, 8, 10,
// 15, 20 and 25. An empty picture is the level-8 weapon.
struct RewardDisplay {
    Prize first;
    Prize second;  // count 0: a single prize
};
// The order is a contract with the code that picks an index: entry 3 is level 8's weapon and entry
// 6 is level 20's two grenades with two adrenaline. Inserting an entry shifts the ones after it.
const RewardDisplay Displays[GameManager::RewardDisplayCount] = {
    {{"icon_grenade", 2}, {nullptr, 0}},           {{"icon_adrenaline", 2}, {nullptr, 0}},
    {{"icon_grenade", 1}, {"icon_adrenaline", 1}}, {{nullptr, 1}, {nullptr, 0}},
    {{"icon_grenade", 2}, {nullptr, 0}},           {{"icon_grenade", 3}, {nullptr, 0}},
    {{"icon_grenade", 2}, {"icon_adrenaline", 2}}, {{"icon_grenade", 3}, {"icon_adrenaline", 3}},
};

// Knows two gadgets: any picture other than the grenade gets the adrenaline name, so a third
// gadget needs a case here. The picture must not be null, as a string_view cannot be made from it.
const char* prizeName(const char* picture) {
    return std::string_view(picture) == "icon_grenade" ? "手雷" : "肾上腺素";
}

// A gadget prize: its icon on a glow, "×N" and its name below.
void gadgetPrize(SceneObject& display, std::string name, const Prize& prize, float x) {
    // The parts are placed inside this holder, so x moves the whole prize. At 440 wide, two
    // holders at -220 and 220 meet exactly in the middle.
    SceneObject& holder =
        widgets::rect(display, std::move(name), Place::at({0.5f, 0.5f}, {x, 0}, {440, 500}));
    icon(holder, "Glow", Place::at({0.5f, 0.5f}, {0, 40}, {420, 420}), "rays",
         theme::Amber.withAlpha(0.35f));
    icon(holder, "Icon", Place::at({0.5f, 0.5f}, {0, 40}, {220, 220}), prize.picture);
    Text& count = widgets::text(holder, "Count", Place::at({0.5f, 0.5f}, {110, -40}, {160, 90}),
                                "×" + std::to_string(prize.count), theme::RibbonTitleSize,
                                Text::Alignment::MiddleCenter, theme::Gold);
    count.bold = true;
    widgets::text(holder, "Text", Place::at({0.5f, 0.5f}, {0, -120}, {360, 60}),
                  prizeName(prize.picture), theme::LabelSize, Text::Alignment::MiddleCenter,
                  theme::Text);
}

// Takes both portrait and name by the same weapon index, so the two cannot disagree. The picture
// box is wide and low, 880 by 300, unlike the square one for gadgets.
void weaponPrize(SceneObject& display) {
    icon(display, "Glow", Place::at({0.5f, 0.5f}, {0, 40}, {560, 560}), "rays",
         theme::Amber.withAlpha(0.35f));
    icon(display, "Icon", Place::at({0.5f, 0.5f}, {0, 40}, {880, 300}),
         weaponPortrait(SpecialRewardWeapon));
    widgets::text(display, "Text", Place::at({0.5f, 0.5f}, {0, -120}, {760, 60}),
                  weaponCatalogue()[SpecialRewardWeapon]._name, theme::LabelSize,
                  Text::Alignment::MiddleCenter, theme::Text);
}

}  // namespace

void buildCompleteLabel(SceneObject& canvas, GameManager& game) {
    SceneObject& label = widgets::rect(canvas, "levelCompleteLabel", Place::fill());
    widgets::image(label, "Band", Place::at({0.5f, 0.5f}, {0, 0}, {4000, 260}), theme::Band)
        .raycastTarget = false;
    // The edges lie at half the band's height of 260, one along its top and one along its bottom.
    // Like the band, they let taps pass to whatever is below.
    for (const float edge : {-130.0f, 130.0f})
        widgets::image(label, "Edge", Place::at({0.5f, 0.5f}, {0, edge}, {4000, 5}),
                       theme::Gold.withAlpha(0.8f))
            .raycastTarget = false;
    icon(label, "Emblem", Place::at({0.5f, 0.5f}, {-290, 0}, {220, 220}), "emblem_complete");
    Text& text = widgets::text(label, "Text", Place::at({0.5f, 0.5f}, {120, 0}, {600, 200}),
                               "任务完成", 130.0f, Text::Alignment::MiddleCenter, theme::Gold);
    text.bold = true;
    // Starts hidden; the controller switches the whole banner through the pointer stored next.
    label.setActive(false);
    game.levelCompleteLabel = &label;
}

void buildRewardPanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = screen(canvas, "rewardPanel");
    game.rewardPanel = &p;
    constexpr glm::vec2 size{1000, 720};
    card(p, "Card", {0, 0}, size);
    titleRibbon(p, {0, 0}, size, "关卡奖励", theme::Amber);
    widgets::text(p, "Caption", Place::at({0.5f, 0.5f}, {0, 240}, {900, 60}), "你获得了",
                  theme::BodySize, Text::Alignment::MiddleCenter, theme::Muted);
    for (int i = 0; i < GameManager::RewardDisplayCount; ++i) {
        SceneObject& display =
            widgets::rect(p, "rewards[" + std::to_string(i) + "]", Place::fill());
        const RewardDisplay& shown = Displays[i];
        // The null picture has to be tested first: the gadget branches would pass it on to
        // prizeName. A second count of 0 then means one centred prize, and anything else a pair
        // side by side.
        if (!shown.first.picture)
            weaponPrize(display);
        else if (shown.second.count == 0)
            gadgetPrize(display, "Prize", shown.first, 0.0f);
        else {
            gadgetPrize(display, "Prize1", shown.first, -220.0f);
            gadgetPrize(display, "Prize2", shown.second, 220.0f);
        }
        // All the displays fill the same area, so they start hidden and would overlap if more than
        // one were active.
        display.setActive(false);
        game.rewards[static_cast<std::size_t>(i)] = &display;
    }
    // One button serves all the displays, as it belongs to the screen and not to any of them.
    button(p, "CollectButton", Place::at({0.5f, 0.5f}, {0, -260}, {440, ButtonHeight}), "领取",
           "icon_gift", theme::Green, [&game] { game._CollectButton(); });
}

}  // namespace mg
