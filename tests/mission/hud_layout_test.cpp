#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/hud/hud_arranger.hpp"
#include "content/hud/hud_layout.hpp"
#include "frontend/display_insets.hpp"
#include "frontend/models/model_library.hpp"
#include "frontend/models/model_pose.hpp"
#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_gatherer.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {
namespace {

// The mission on a touch screen of the given size, with the widgets routing fingers before
// every frame as the game's host does.
// A sniper rifle unless told: it keeps both fire buttons on screen, as auto-shoot off does
// for any weapon.
struct TouchMission {
    explicit TouchMission(glm::vec2 screen, const ScreenInsets& hidden = {}, int weapon = 7,
                          int autoShoot = 1, bool leftHanded = false) {
        input.setScreenSize(glm::ivec2(screen));
        input.setScreenInsets(hidden);
        run.engine.services().input = &input;
        run.engine.services().ui = &ui;
        SaveState record;
        record.autoShoot = autoShoot;
        run.storeRecord(record);
        run.selectWeapon(weapon);
        run.startGame();
        if (leftHanded) {
            auto* arranger = run.game().fpsUICanvasPanel->get<HudArranger>();
            EXPECT_TRUE(arranger && arranger->apply(arranger->preset(true)));
        }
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

// In each preset (the right hand's and its mirror for the left), at 4:3, 16:9 and 21:9
// every control is a full thumb's size, on the screen, apart from every other by the gap,
// and out of the band round the horizon where enemies show.
TEST(MissionHudLayout, ButtonsKeepTheirSizeGapsAndTheHorizonClearAtEveryAspect) {
    const glm::vec2 screens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (const bool leftHanded : {false, true})
        for (const glm::vec2 screen : screens) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x 1080" +
                         (leftHanded ? ", left-handed" : ""));
            TouchMission mission(screen, {}, 7, 1, leftHanded);
            const auto buttons = hudButtons(mission.run, screen);
            ASSERT_GE(buttons.size(), 10u);
            const UiBox canvas = UiLayout::canvasBox(screen);
            for (const Placed& b : buttons) {
                SCOPED_TRACE(b.name);
                EXPECT_GE(b.box.size().x, hud::MinButton);
                EXPECT_GE(b.box.size().y, hud::MinButton);
                EXPECT_TRUE(canvas.contains(b.box.min) && canvas.contains(b.box.max));
                EXPECT_TRUE(b.box.max.y <= hud::CentralBandLow ||
                            b.box.min.y >= hud::CentralBandHigh)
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
// them at 4:3, 16:9 and 21:9 in either hand's preset, and the buttons still keep their size, their
// gaps and the horizon clear.
TEST(MissionHudLayout, ButtonsAndReadoutsKeepOutOfTheNotchAndTheRoundedCorners) {
    const glm::vec2 screens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (const bool leftHanded : {false, true})
        for (const glm::vec2 screen : screens) {
            for (const auto notch : {DisplayInsets::Notch::Left, DisplayInsets::Notch::Right}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x 1080, notch " +
                             (notch == DisplayInsets::Notch::Left ? "left" : "right") +
                             (leftHanded ? ", left-handed" : ""));
                const ScreenInsets hidden = DisplayInsets(notch).insets(screen);
                TouchMission mission(screen, hidden, 7, 1, leftHanded);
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

// The part of the screen a triangle in the hand's clip space covers, in reference pixels:
// the triangle cut by the near plane and the screen's four edges, and the box round what is
// left; none when nothing is.
std::optional<UiBox> coveredBy(const std::array<glm::vec4, 3>& corners, const UiBox& canvas) {
    std::vector<glm::vec4> shape(corners.begin(), corners.end()), cut;
    // Each plane as the distance a point lies inside it.
    const std::array<glm::vec4, 5> planes{
        {{0, 0, 1, 1}, {1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}}};
    for (const glm::vec4& plane : planes) {
        cut.clear();
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const glm::vec4 a = shape[i], b = shape[(i + 1) % shape.size()];
            const float da = glm::dot(plane, a), db = glm::dot(plane, b);
            if (da >= 0.0f) cut.push_back(a);
            if ((da >= 0.0f) != (db >= 0.0f)) cut.push_back(a + (b - a) * (da / (da - db)));
        }
        shape.swap(cut);
        if (shape.empty()) return std::nullopt;
    }
    glm::vec2 low(1.0f), high(-1.0f);
    for (const glm::vec4& p : shape) {
        const glm::vec2 ndc = glm::clamp(glm::vec2(p) / std::max(p.w, 1e-6f), -1.0f, 1.0f);
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    const auto toCanvas = [&](glm::vec2 ndc) {
        return canvas.min + 0.5f * (ndc + 1.0f) * canvas.size();
    };
    return UiBox{toCanvas(low), toCanvas(high)};
}

// What the weapon in hand covers on the screen over every pose of every clip it plays
// (sampled) and at rest, as each skinned triangle's covered box: the buttons that any of them
// meets, and the box round them all.
struct HeldCover {
    UiBox bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
    std::set<std::string> buttonsMet;
};

HeldCover heldWeaponCover(const MissionRun& run, glm::vec2 screen, const ModelLibrary& models,
                          const std::vector<Placed>& buttons) {
    WorldGatherer gatherer;
    WorldFrame frame;
    gatherer.gather(run.engine, screen, frame);
    EXPECT_EQ(frame.handModels.size(), 1u);
    HeldCover cover;
    if (frame.handModels.empty()) return cover;
    const ModelInstance& held = frame.handModels.front();
    const ModelData& model = models.get(held.look->model);
    const glm::mat4 toClip = frame.handView.viewProjection * held.world;
    const UiBox canvas = UiLayout::canvasBox(screen);
    ModelPose pose;
    std::vector<glm::mat4> frames, skin;
    std::vector<glm::vec4> clipped(model.vertices.size());
    const auto coverPose = [&] {
        jointFrames(model, pose, frames);
        skinMatrices(model, frames, skin);
        for (std::size_t v = 0; v < model.vertices.size(); ++v) {
            const ModelData::Vertex& vertex = model.vertices[v];
            glm::mat4 blended(0.0f);
            for (int k = 0; k < 4; ++k)
                blended +=
                    skin[vertex.joints[k]] * (static_cast<float>(vertex.weights[k]) / 255.0f);
            clipped[v] = toClip * blended * glm::vec4(vertex.position, 1.0f);
        }
        for (std::size_t t = 0; t + 2 < model.indices.size(); t += 3) {
            const auto box = coveredBy({clipped[model.indices[t]], clipped[model.indices[t + 1]],
                                        clipped[model.indices[t + 2]]},
                                       canvas);
            if (!box) continue;
            cover.bounds.min = glm::min(cover.bounds.min, box->min);
            cover.bounds.max = glm::max(cover.bounds.max, box->max);
            for (const Placed& b : buttons)
                if (gapBetween(*box, b.box) < 0.0f) cover.buttonsMet.insert(b.name);
        }
    };
    restPose(model, pose);
    coverPose();
    constexpr int Samples = 12;
    for (const ModelData::Clip& clip : model.clips)
        for (int i = 0; i <= Samples; ++i) {
            sampleClip(model, clip, clip.length * static_cast<float>(i) / Samples, pose);
            coverPose();
        }
    return cover;
}

// The weapon in hand, held at the hip, swaying, firing, reloading or switching, never passes
// under a button: for each of the ten weapons at 4:3, 16:9 and 21:9, with auto-shoot on (no
// fire button by the right thumb) and off.
TEST(MissionHudLayout, TheWeaponInHandMeetsNoButtonAtEveryAspect) {
    const ModelLibrary models(std::string(MG_SOURCE_DIR) + "/assets/models");
    const glm::vec2 screens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    for (const glm::vec2 screen : screens)
        for (int weapon = 0; weapon < WeaponInventory::WeaponCount; ++weapon)
            for (const int autoShoot : {1, 0}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x 1080, weapon " +
                             std::to_string(weapon) + ", auto-shoot " + std::to_string(autoShoot));
                TouchMission mission(screen, {}, weapon, autoShoot);
                mission.frames(30);  // brought up and settled at the hip
                const HeldCover held =
                    heldWeaponCover(mission.run, screen, models, hudButtons(mission.run, screen));
                EXPECT_LT(held.bounds.min.x, held.bounds.max.x) << "the weapon shows";
                EXPECT_GT(held.bounds.max.y, hud::CentralBandLow - 100.0f)
                    << "up toward the sights";
                for (const std::string& name : held.buttonsMet) ADD_FAILURE() << "under " << name;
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
