/*
 * Lists the actions with their keys and lets the player rebind them. An action's button stores its
 * index in waiting, and onFrame then polls the input until a key or a back press ends the wait.
 * Every change goes through apply, which saves it, installs it in the input and redraws the
 * captions.
 */
#include "content/widgets/key_binding_page.hpp"

#include <string>

#include "content/widgets/button_face.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

constexpr const char* ChooseHint = "选择一项操作，再按下新的按键";
constexpr const char* WaitHint = "请按下新的按键，按返回键取消";
constexpr const char* Waiting = "请按键";

}  // namespace

// Drops a wait left over from the last opening, which would otherwise capture the next key
// pressed.
void KeyBindingPage::onEnable() {
    waiting = NotWaiting;
    refresh();
}

void KeyBindingPage::refresh() {
    const Input* input = services().input;
    if (!input) return;
    const auto actions = KeyBindings::actions();
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (keyTexts[i])
            keyTexts[i]->text =
                i == waiting ? Waiting
                             : KeyBindings::caption(input->keyBindings().keyFor(actions[i].action));
    if (hint) hint->text = waiting == NotWaiting ? ChooseHint : WaitHint;
}

// An index out of range becomes NotWaiting, so onFrame can use waiting as an index unchecked.
// Pressing another action's button moves the wait to it.
void KeyBindingPage::_KeyButton(std::size_t action) {
    waiting = action < KeyBindings::ActionCount ? action : NotWaiting;
    refresh();
}

void KeyBindingPage::_ResetButton() {
    const Input* input = services().input;
    if (!input) return;
    // Works on a copy, which replaces the bindings in use only when apply installs it.
    KeyBindings defaults = input->keyBindings();
    defaults.resetToDefaults();
    waiting = NotWaiting;
    apply(std::move(defaults));
}

// Callers check that the input service exists, as it is used here without a test. Saving comes
// first because the bindings are moved away on the next line.
void KeyBindingPage::apply(KeyBindings changed) {
    changed.save();
    services().input->setKeyBindings(std::move(changed));
    refresh();
}

void KeyBindingPage::onFrame() {
    Input* input = services().input;
    if (!input || waiting == NotWaiting) return;
    // Back is tested before the key, so it cancels even if a key arrives in the same frame. It is
    // taken only during a wait; at other times this page leaves it alone.
    if (input->takeBackPress()) {
        waiting = NotWaiting;
        refresh();
        return;
    }
    const auto& pressed = input->boundKeyPressed();
    if (!pressed) return;
    KeyBindings changed = input->keyBindings();
    changed.bind(KeyBindings::actions()[waiting].action, *pressed);
    // Cleared before apply, whose refresh would otherwise still show the waiting text and hint.
    waiting = NotWaiting;
    apply(std::move(changed));
}

namespace settingRows {

using namespace panels;

SceneObject& keyBindingPanel(SceneObject& canvas, SceneObject& from, glm::vec2 openAt) {
    constexpr glm::vec2 size{1500, 960}, at{0, -20};
    constexpr float Top = 300, RowStep = 104, ColumnX = 365;
    constexpr std::size_t PerColumn = 6;
    SceneObject& p = screen(canvas, "keyBindingPanel");
    card(p, "Card", at, size);
    titleRibbon(p, at, size, "按键设置", theme::Blue);
    auto& page = p.add<KeyBindingPage>();
    const auto actions = KeyBindings::actions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The first six actions fill the left column from the top, the rest the right one: index 5
        // lands at x -365, y 300 - 520 = -220, and index 6 at x 365, y 300.
        const float x = (i < PerColumn ? -1.0f : 1.0f) * ColumnX;
        const float y = Top - RowStep * static_cast<float>(i % PerColumn);
        const std::string id = actions[i].id;
        well(p, id + "Row", Place::at({0.5f, 0.5f}, {x, y}, {690, 92}));
        widgets::text(p, id + "Label", Place::at({0.5f, 0.5f}, {x - 150, y}, {340, 70}),
                      actions[i].caption, theme::BodySize, Text::Alignment::MiddleLeft,
                      theme::Text);
        // The index is captured by value because the loop variable is gone by the time of a press;
        // page is a component of the panel that holds the button.
        ButtonFace& face =
            pressableFace(p, id + "KeyButton", Place::at({0.5f, 0.5f}, {x + 190, y}, {260, 84}),
                          theme::Steel, "button.9", [&page, i] { page._KeyButton(i); });
        // Left empty here, since refresh writes the captions when the page is enabled.
        Text& key = widgets::text(face.object(), "Text", Place::fill(), "", theme::BodySize,
                                  Text::Alignment::MiddleCenter, theme::Gold);
        key.bold = true;
        face.addContent(key);
        page.keyTexts[i] = &key;
    }
    page.hint = &widgets::text(p, "keyBindingHint", Place::at({0.5f, 0.5f}, {0, -302}, {1300, 56}),
                               "", theme::SmallSize, Text::Alignment::MiddleCenter, theme::Muted);
    // The buttons copy this local helper but refer to both panels, so each panel must outlive the
    // buttons that switch between them.
    const auto swap = [](SceneObject& hide, SceneObject& show) {
        hide.setActive(false);
        show.setActive(true);
    };
    button(p, "CloseKeyBindingButton", Place::at({0.5f, 0.5f}, {-260, -400}, {440, ButtonHeight}),
           "返回", "icon_back", theme::Green, [&p, &from, swap] { swap(p, from); });
    button(p, "ResetKeyBindingButton", Place::at({0.5f, 0.5f}, {260, -400}, {440, ButtonHeight}),
           "恢复默认", "icon_settings", theme::Amber, [&page] { page._ResetButton(); });
    button(from, "KeyBindingButton", Place::at({0.5f, 0.5f}, openAt, {440, ButtonHeight}),
           "按键设置", "icon_settings", theme::Blue, [&p, &from, swap] { swap(from, p); });
    return p;
}

}  // namespace settingRows

}  // namespace mg
