#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/hud/hud_layout.hpp"
#include "frontend/display_insets.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {
namespace {

// The mission on a touch screen of the given size, with the widgets routing fingers before
// every frame as the game's host does.
struct TouchMission {
    explicit TouchMission(glm::vec2 screen, const ScreenInsets& hidden = {}) {
        input.setScreenSize(glm::ivec2(screen));
        input.setScreenInsets(hidden);
        run.engine.services().input = &input;
        run.engine.services().ui = &ui;
        run.selectWeapon(7);  // a sniper rifle keeps both fire buttons on screen
        run.startGame();
        frames(2);
    }
    ~TouchMission() {
        run.engine.services().input = nullptr;
        run.engine.services().ui = nullptr;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ui.update(input);
            run.engine.frame(MissionRun::Frame);
            input.endFrame();
        }
    }

    MissionRun run;
    Input input;
    UiEventSystem ui{run.engine};
};

struct Placed {
    std::string name;
    UiBox box;  // reference pixels, y up
};

// Every button of the play screen where it lands on this screen.
std::vector<Placed> hudButtons(const MissionRun& run, glm::vec2 screen) {
    std::vector<Placed> placed;
    for (const auto& child : run.game().fpsUICanvasPanel->children()) {
        if (!child->activeInScene() || !child->get<Button>()) continue;
        const auto where = UiLayout::place(*child, screen);
        if (where) placed.push_back({child->name, where->reference});
    }
    return placed;
}

float gapBetween(const UiBox& a, const UiBox& b) {
    const glm::vec2 apart = glm::max(a.min - b.max, b.min - a.max);
    return std::max(apart.x, apart.y);  // negative when they overlap
}

// At 4:3, 16:9 and 21:9 every control is a full thumb's size, on the screen, apart from
// every other by the gap, and out of the band round the horizon where enemies show.
TEST(MissionHudLayout, ButtonsKeepTheirSizeGapsAndTheHorizonClearAtEveryAspect) {
    const glm::vec2 screens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (const glm::vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x 1080");
        TouchMission mission(screen);
        const auto buttons = hudButtons(mission.run, screen);
        ASSERT_GE(buttons.size(), 10u);
        const UiBox canvas = UiLayout::canvasBox(screen);
        for (const Placed& b : buttons) {
            SCOPED_TRACE(b.name);
            EXPECT_GE(b.box.size().x, hud::MinButton);
            EXPECT_GE(b.box.size().y, hud::MinButton);
            EXPECT_TRUE(canvas.contains(b.box.min) && canvas.contains(b.box.max));
            EXPECT_TRUE(b.box.max.y <= hud::CentralBandLow || b.box.min.y >= hud::CentralBandHigh)
                << "from " << b.box.min.y << " to " << b.box.max.y;
        }
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_GE(gapBetween(buttons[i].box, buttons[j].box), hud::MinGap)
                    << buttons[i].name << " and " << buttons[j].name;
    }
}

// Whether a screen-pixel box keeps out of what the display hides: the whole edge beside a
// notch, and the rounded corners outside their arcs.
bool clearOfHidden(const UiBox& box, const ScreenInsets& hidden, glm::vec2 screen) {
    if (box.min.x < hidden.left || box.max.x > screen.x - hidden.right) return false;
    if (box.min.y < hidden.top || box.max.y > screen.y - hidden.bottom) return false;
    const float r = hidden.cornerRadius;
    for (const glm::vec2 corner :
         {box.min, box.max, glm::vec2(box.min.x, box.max.y), glm::vec2(box.max.x, box.min.y)}) {
        const glm::vec2 centre(std::clamp(corner.x, r, screen.x - r),
                               std::clamp(corner.y, r, screen.y - r));
        if (glm::distance(corner, centre) > r) return false;
    }
    return true;
}

// Every widget placed on the play screen (buttons, the health bar, the counters) and the
// mini-map's frame, where they land on this screen: what stretches across it is left out.
std::vector<Placed> placedWidgets(const MissionRun& run, glm::vec2 screen) {
    std::vector<const SceneObject*> widgets{&run.find("MiniMapFrame")};
    for (const auto& child : run.game().fpsUICanvasPanel->children()) {
        const auto* rect = child->get<RectTransform>();
        if (child->activeInScene() && rect && !rect->stretchesAcross())
            widgets.push_back(child.get());
    }
    std::vector<Placed> placed;
    for (const SceneObject* widget : widgets)
        if (const auto where = UiLayout::place(*widget, screen))
            placed.push_back({widget->name, where->reference});
    return placed;
}

// With a notch on either edge and rounded corners, every button and readout keeps out of
// them at 4:3, 16:9 and 21:9, and the buttons still keep their size, their gaps and the
// horizon clear.
TEST(MissionHudLayout, ButtonsAndReadoutsKeepOutOfTheNotchAndTheRoundedCorners) {
    const glm::vec2 screens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (const glm::vec2 screen : screens) {
        for (const auto notch : {DisplayInsets::Notch::Left, DisplayInsets::Notch::Right}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x 1080, notch " +
                         (notch == DisplayInsets::Notch::Left ? "left" : "right"));
            const ScreenInsets hidden = DisplayInsets(notch).insets(screen);
            TouchMission mission(screen, hidden);
            for (const Placed& w : placedWidgets(mission.run, screen)) {
                const UiBox pixels = UiLayout::referenceToScreen(w.box, screen);
                EXPECT_TRUE(clearOfHidden(pixels, hidden, screen))
                    << w.name << " " << pixels.min.x << "," << pixels.min.y << " to "
                    << pixels.max.x << "," << pixels.max.y;
            }
            const auto buttons = hudButtons(mission.run, screen);
            ASSERT_GE(buttons.size(), 10u);
            for (const Placed& b : buttons) {
                SCOPED_TRACE(b.name);
                EXPECT_GE(b.box.size().x, hud::MinButton);
                EXPECT_TRUE(b.box.max.y <= hud::CentralBandLow ||
                            b.box.min.y >= hud::CentralBandHigh);
            }
            for (std::size_t i = 0; i < buttons.size(); ++i)
                for (std::size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_GE(gapBetween(buttons[i].box, buttons[j].box), hud::MinGap)
                        << buttons[i].name << " and " << buttons[j].name;
        }
    }
}

// The left thumb lands for the stick in the left half's middle; no button takes it there,
// and the left fire button still fires for a finger on it.
TEST(MissionHudLayout, TheLeftThumbStartsTheStickAndTheLeftFireButtonStillFires) {
    TouchMission mission({1920, 1080});
    auto* touch = mission.run.player().object().get<TouchControls>();
    ASSERT_NE(touch, nullptr);
    mission.input.touchDown(1, {300, 600});
    mission.frames(1);
    EXPECT_TRUE(touch->stickHeld());
    ASSERT_NE(touch->roleOf(1), nullptr);
    EXPECT_EQ(*touch->roleOf(1), TouchControls::Role::Move);
    mission.input.touchUp(1, {300, 600});
    mission.frames(1);

    const auto fire = UiLayout::place(*mission.run.game().leftFireButton, {1920, 1080});
    ASSERT_TRUE(fire);
    mission.input.touchDown(2, fire->screen.center());
    mission.frames(1);
    ASSERT_NE(touch->roleOf(2), nullptr);
    EXPECT_EQ(*touch->roleOf(2), TouchControls::Role::Fire);
    EXPECT_TRUE(mission.run.player().input.fire);
}

// On the desktop the R key stands for the reload button.
TEST(MissionHudLayout, TheReloadKeyReloadsLikeTheButton) {
    TouchMission mission({1920, 1080});
    mission.frames(60);
    WeaponHandler* rifle = mission.run.player().inventory->current();
    ASSERT_NE(rifle, nullptr);
    rifle->roundsInMagazine = 1;
    mission.input.setKey(Key::R, true);
    mission.frames(2);
    mission.input.setKey(Key::R, false);
    EXPECT_TRUE(rifle->reloading());
}

}  // namespace
}  // namespace mg
