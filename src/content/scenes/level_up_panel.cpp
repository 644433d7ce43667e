/*
 * Builds the panel that announces a new level and ties together the three components that run it.
 * The controller is given the two level texts, the sound sources and a camera of its own. The
 * presentation is given the animator and the pieces of the picture, each with the moment it
 * belongs to. Those moments come from the constants of LevelUpPresentation, which also time the
 * clip's sound events, so a piece and its sound cannot drift apart. The controller has to exist
 * before the clip is added, because the clip's handlers refer to it.
 */
#include "content/hud/level_up_presentation.hpp"
#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_sounds.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "mission/game_manager.hpp"
#include "mission/level_up_controller.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

namespace {

using namespace panels;

// The clip whose events play the panel's sounds, in step with the presentation's pops.
void addClip(Animator& animator, LevelUpController& controller) {
    using Show = LevelUpPresentation;
    // An event is tied to its handler by name alone, so a name changed here must be changed in the
    // matching setEventHandler call too.
    animator.addClip(Show::Trigger, {"LevelUp",
                                     Show::ClipSeconds,
                                     {{"PlayMedal", Show::MedalAt},
                                      {"PlayPrevious", Show::PreviousAt},
                                      {"PlayNext", Show::NextAt}}});
    // The handlers hold a reference to the controller, which is a component of the same panel
    // object as the animator.
    animator.setEventHandler("PlayMedal", [&controller] { controller.PlayMedal(); });
    animator.setEventHandler("PlayPrevious", [&controller] { controller.PlayPrevious(); });
    animator.setEventHandler("PlayNext", [&controller] { controller.PlayNext(); });
}

}  // namespace

void buildLevelUpPanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = screen(canvas, "levelUpPanel");
    game.levelUpPanel = &p;
    auto& controller = p.add<LevelUpController>();
    // Its own canvas, which the controller switches to its camera while the panel is up.
    controller._canvas = &p.add<Canvas>();
    controller._canvas->sortOrder = 1;
    SceneObject& cameraObject = p.createChild("AnimationCamera");
    auto& camera = cameraObject.add<Camera>();
    camera.depth = -1;  // never takes the world's view from the mission camera
    cameraObject.setActive(false);
    controller.animationCamera = &camera;
    controller.medal = panelClip(p, sounds::levelUpMedal);
    controller.previous = panelClip(p, sounds::levelUpPrevious);
    controller.next = panelClip(p, sounds::levelUpNext);
    controller.globalSource = &panelSource(p, "GlobalSource");

    constexpr glm::vec2 size{1000, 760};
    card(p, "Card", {0, 0}, size);
    titleRibbon(p, {0, 0}, size, "升级!", theme::Amber);

    auto& show = p.add<LevelUpPresentation>();
    show.animator = &p.add<Animator>();
    addClip(*show.animator, controller);

    // The rays are created before the medal so that they lie behind it, and both take MedalAt so
    // that they arrive together.
    SceneObject& rays = icon(p, "Rays", Place::at({0.5f, 0.5f}, {0, 120}, {620, 620}), "rays",
                             theme::Amber.withAlpha(0.45f))
                            .object();
    show.addPiece(rays, LevelUpPresentation::MedalAt);
    show.addPiece(icon(p, "Medal", Place::at({0.5f, 0.5f}, {0, 130}, {300, 300}), "medal").object(),
                  LevelUpPresentation::MedalAt);
    widgets::text(p, "Caption", Place::at({0.5f, 0.5f}, {0, -70}, {800, 60}), "你的等级提升了",
                  theme::BodySize, Text::Alignment::MiddleCenter, theme::Muted);

    well(p, "LevelsBox", Place::at({0.5f, 0.5f}, {0, -170}, {620, 140}));
    // The row fits the 620 wide box around x = 0: this text spans -290 to -90, the arrow -50 to 50
    // and the next level 90 to 290. The "0" and "1" are starting texts, replaced through the
    // pointers kept in the controller.
    controller.previousText =
        &widgets::text(p, "previousText", Place::at({0.5f, 0.5f}, {-190, -170}, {200, 130}), "0",
                       96.0f, Text::Alignment::MiddleCenter, theme::Muted);
    controller.previousText->bold = true;
    show.addPiece(controller.previousText->object(), LevelUpPresentation::PreviousAt);
    show.addPiece(
        icon(p, "Arrow", Place::at({0.5f, 0.5f}, {0, -170}, {100, 100}), "icon_next", theme::Amber)
            .object(),
        LevelUpPresentation::ArrowAt);
    controller.nextText =
        &widgets::text(p, "nextText", Place::at({0.5f, 0.5f}, {190, -170}, {200, 130}), "1", 110.0f,
                       Text::Alignment::MiddleCenter, theme::Gold);
    controller.nextText->bold = true;
    show.addPiece(controller.nextText->object(), LevelUpPresentation::NextAt);

    button(p, "ContinueButton", Place::at({0.5f, 0.5f}, {0, -310}, {440, ButtonHeight}), "继续",
           "icon_play", theme::Green, [&controller] { controller._ContinueButton(); });
}

}  // namespace mg
