/*
 * Builds the bar that controls a played-back mission and repaints it from a state snapshot.
 * Building happens once and returns raw pointers to the widgets that change; after that
 * showReplayState overwrites their labels, icon and colours at each call and keeps nothing itself.
 * Taps only call the handlers, so a button's look changes when the caller passes the new state,
 * not by the tap.
 */
#include "content/scenes/replay_controls_panel.hpp"

#include <string>

#include "content/widgets/panel_widgets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/game_texts.hpp"

namespace mg {

namespace {

using namespace panels;

// Above every canvas of the mission, its pause and results included.
constexpr int ControlsSortOrder = 1000;
constexpr float BarHeight = 150.0f;
constexpr float BarButtonHeight = 100.0f;
// Matches ReplaySpeeds index by index. A speed added there without a label here still compiles and
// leaves a null label.
constexpr std::array<const char*, ReplaySpeeds.size()> SpeedLabels{"0.5x", "1x", "2x"};

// Finds the label by its child name, so the button must have a child called "Text" that carries a
// Text component; the result is dereferenced unchecked.
Text& labelOf(Button& button) {
    return *button.object().child("Text")->get<Text>();
}

Image& iconOf(Button& button) {
    return *button.object().child("Icon")->get<Image>();
}

void buildBar(SceneObject& root, ReplayControls& controls, const ReplayControlHandlers& handlers) {
    // The anchors stretch the bar over the full width, and raising its centre by half its height,
    // 75, puts its lower edge on the bottom of the canvas.
    SceneObject& bar =
        widgets::image(root, "ReplayBar",
                       {{0, 0}, {1, 0}, {0, BarHeight / 2}, {0, BarHeight}, {0.5f, 0.5f}},
                       theme::Backdrop)
            .object();
    const auto at = [](float x, float width) {
        return Place::at({0.5f, 0.5f}, {x, 0}, {width, BarButtonHeight});
    };
    controls.playPause = &button(bar, "ReplayPlayPauseButton", at(-740, 300), "暂停", "icon_pause",
                                 theme::Green, handlers.playPause);
    // 暂停 here is what the button does (Pause), not the state a title tells (Paused).
    labelOf(*controls.playPause).context = std::string(ActionContext);
    for (std::size_t i = 0; i < ReplaySpeeds.size(); ++i) {
        const int index = static_cast<int>(i);
        // The centres fall at -480, -310 and -140, 20 apart edge to edge. The lambda copies the
        // handlers, since the reference passed in may end before a tap comes.
        controls.speeds[i] =
            &button(bar, std::string("ReplaySpeedButton") + std::to_string(index),
                    at(-480 + 170.0f * static_cast<float>(i), 150), SpeedLabels[i], "",
                    theme::Steel, [handlers, index] { handlers.speed(index); });
    }
    controls.title =
        &widgets::text(bar, "ReplayTitle", Place::at({0.5f, 0.5f}, {0, 24}, {260, 50}), "回放",
                       theme::SmallSize, Text::Alignment::MiddleCenter, theme::Amber);
    controls.title->bold = true;
    controls.time =
        &widgets::text(bar, "ReplayTime", Place::at({0.5f, 0.5f}, {0, -26}, {260, 50}),
                       "0:00 / 0:00", theme::SmallSize, Text::Alignment::MiddleCenter, theme::Text);
    controls.camera = &button(bar, "ReplayCameraButton", at(330, 300), "自由视角", "icon_aim",
                              theme::Steel, handlers.switchCamera);
    button(bar, "ReplayExitButton", at(710, 300), "退出回放", "icon_back", theme::Red,
           handlers.exit);
}

}  // namespace

ReplayControls buildReplayControls(Engine& engine, int inputGroup,
                                   const ReplayControlHandlers& handlers) {
    ReplayControls controls;
    SceneObject& root = widgets::canvas(engine, "ReplayControls", ControlsSortOrder);
    root.get<Canvas>()->inputGroup = inputGroup;
    // Without this a scene load would take the bar away and leave the returned pointers dangling.
    engine.keepAcrossScenes(root);
    controls.root = &root;

    buildBar(root, controls, handlers);
    return controls;
}

void showReplayState(ReplayControls& controls, const ReplayState& state) {
    // The end is tested before playing, so a state with both flags set offers to play again rather
    // than to pause.
    const char* label = state.ended ? "重新播放" : state.playing ? "暂停" : "播放";
    const char* picture = state.ended ? "icon_restart" : state.playing ? "icon_pause" : "icon_play";
    labelOf(*controls.playPause).text = label;
    iconOf(*controls.playPause).picture = picture;
    controls.title->text = state.ended ? "回放结束" : "回放";
    controls.time->text = state.time;
    // An index outside the table lights no button, as none of them equals it.
    for (std::size_t i = 0; i < controls.speeds.size(); ++i)
        labelOf(*controls.speeds[i]).color =
            static_cast<int>(i) == state.speed ? theme::Amber : theme::Text;
    labelOf(*controls.camera).text = state.freeCamera ? "跟随视角" : "自由视角";
}

}  // namespace mg
