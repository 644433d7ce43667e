/*
 * Builds the toolbar with which the player moves, resizes and fades the HUD's buttons, and the
 * button in the settings panel that opens it. The visible pieces live in three places: the toolbar
 * under the canvas, the drag rings inside the HUD, and the opening button in the settings panel.
 * All of them call one HudEditor component, which holds the pointers gathered here. The HUD and
 * the settings panel must therefore exist before this runs.
 */
#include <string>

#include "content/hud/hud_arranger.hpp"
#include "content/hud/hud_editor.hpp"
#include "content/hud/hud_layout.hpp"
#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "content/widgets/still_screen.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/drag_handle.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

using namespace panels;

namespace {

// A ring round each of the HUD's buttons that drags it, in the HUD so that it lies exactly on
// the button.
void buildHandles(HudEditor& editor) {
    SceneObject& layer = widgets::rect(*editor.hud, "HudEditorHandles", Place::fill());
    layer.setActive(false);
    editor.handleLayer = &layer;
    const auto& buttons = editor.arranger->defaults().buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Rings are pushed in the order of the default buttons, so handles[index] belongs to
        // buttons[index]. They start out filling the layer; nothing here places them on their
        // buttons.
        Image& face = widgets::image(layer, buttons[i].name + "Handle", Place::fill(), theme::Amber,
                                     "hud_ring");
        auto& handle = face.object().add<DragHandle>();
        // Copied into each callback by value, since the loop counter is gone by the time a ring is
        // touched.
        const int index = static_cast<int>(i);
        handle.onPress.addListener([&editor, index] { editor._Press(index); });
        handle.onDrag.addListener([&editor, index](glm::vec2 d) { editor._Drag(index, d); });
        handle.onRelease.addListener([&editor, index] { editor._Release(index); });
        editor.handles.push_back(&face);
    }
}

// A caption and a slider across the toolbar at height y.
Slider& toolbarSlider(SceneObject& bar, std::string name, float y, std::string caption, float low,
                      float high) {
    widgets::text(bar, name + "Label", Place::at({0.5f, 0.5f}, {-370, y}, {200, 70}),
                  std::move(caption), theme::BodySize, Text::Alignment::MiddleLeft, theme::Text);
    // The label's name is built above, before this call moves the string away. The slider starts
    // at its low end.
    Slider& slider = widgets::slider(bar, std::move(name),
                                     Place::at({0.5f, 0.5f}, {90, y}, {620, 56}), low, high, low);
    roundOff(slider);
    return slider;
}

}  // namespace

void buildHudEditorPanel(SceneObject& canvas, GameManager& game, SceneObject& settings) {
    auto* arranger = game.fpsUICanvasPanel->get<HudArranger>();
    // With no arranger on the HUD there is nothing to edit: no panel or opening button is made,
    // and the settings row keeps its layout.
    if (!arranger) return;
    // Touches pass the panel itself to the handles in the HUD below; only the toolbar takes
    // them.
    SceneObject& p = widgets::rect(canvas, "hudEditorPanel", Place::fill());
    p.setActive(false);
    game.hudEditorPanel = &p;
    auto& editor = p.add<HudEditor>();
    p.add<ClosesOnBack>().onBack = [&editor] { editor._CancelButton(); };
    p.add<StillScreen>();  // the mission stands still behind it; only the player's touches move it
    // These must be set before buildHandles, which reads the arranger's default buttons and adds
    // its layer to the HUD.
    editor.arranger = arranger;
    editor.hud = game.fpsUICanvasPanel;
    editor.openedFrom = &settings;
    buildHandles(editor);

    constexpr glm::vec2 size{1000, 400};
    card(p, "Card", {0, 0}, size);
    editor.chosenLabel =
        &widgets::text(p, "chosenButtonText", Place::at({0.5f, 0.5f}, {-250, 140}, {400, 70}), "",
                       theme::LabelSize, Text::Alignment::MiddleLeft, theme::Gold);
    editor.chosenLabel->bold = true;
    widgets::text(p, "Hint", Place::at({0.5f, 0.5f}, {220, 140}, {500, 60}), "拖动按键调整位置",
                  theme::SmallSize, Text::Alignment::MiddleRight, theme::Muted);
    editor.sizeSlider =
        &toolbarSlider(p, "sizeSlider", 55, "大小", hud::MinButton, hudArrangement::MaxSide);
    // Attached after the slider has been built, so setting up its range and first value cannot
    // reach the editor.
    editor.sizeSlider->onValueChanged.addListener([&editor](float v) { editor._SizeSlider(v); });
    editor.opacitySlider =
        &toolbarSlider(p, "opacitySlider", -25, "透明度", hudArrangement::MinOpacity, 1.0f);
    editor.opacitySlider->onValueChanged.addListener(
        [&editor](float v) { editor._OpacitySlider(v); });

    // Four buttons 220 wide at a pitch of 230 leave gaps of 10 and fit the 1000-wide card.
    const auto at = [](float x) { return Place::at({0.5f, 0.5f}, {x, -125}, {220, 100}); };
    button(p, "LeftHandedButton", at(-345), "左手", "icon_swap", theme::Blue,
           [&editor] { editor._LeftHandedButton(); });
    button(p, "ResetLayoutButton", at(-115), "重置", "icon_restart", theme::Steel,
           [&editor] { editor._ResetButton(); });
    button(p, "CancelLayoutButton", at(115), "取消", "icon_back", theme::Steel,
           [&editor] { editor._CancelButton(); });
    button(p, "SaveLayoutButton", at(345), "完成", "icon_play", theme::Green,
           [&editor] { editor._SaveButton(); });

    // The way in: in the mission the graphics-and-controls panel's bottom row takes three
    // buttons, the way back, the keys' page and this one.
    constexpr float RowY = -300, Width = 360, Step = 390;
    // Changes just the x and width of a button already in the row, and skips a name the panel
    // lacks. Widths of 360 at steps of 390 leave gaps of 30.
    const auto narrow = [&settings](const char* name, float x) {
        if (SceneObject* row = settings.child(name)) {
            auto* rect = row->get<RectTransform>();
            rect->anchoredPosition.x = x;
            rect->sizeDelta.x = Width;
        }
    };
    narrow("CloseDeviceSettingButton", -Step);
    narrow("KeyBindingButton", 0);
    // This button sits in the settings panel but calls an editor owned by another object, so the
    // editor must live as long as the button can be pressed.
    button(settings, "HudLayoutButton",
           Place::at({0.5f, 0.5f}, {Step, RowY}, {Width, ButtonHeight}), "按键布局",
           "icon_settings", theme::Blue, [&editor] { editor._OpenButton(); });
}

}  // namespace mg
