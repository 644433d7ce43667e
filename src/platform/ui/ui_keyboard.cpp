// The keyboard's part of the event system: the back key for the dialog on top, and the
// focus that the arrows, Tab and Enter move and press, so that every button can be reached
// without a mouse.
#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {

namespace {

// The last one drawn under the object: later children over earlier ones and over their
// parent, as touches find them.
ClosesOnBack* lastDialogIn(const SceneObject& object) {
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->activeInScene())
            if (ClosesOnBack* found = lastDialogIn(**it)) return found;
    ClosesOnBack* dialog = object.get<ClosesOnBack>();
    return dialog && dialog->isActiveAndEnabled() ? dialog : nullptr;
}

bool pressable(const Selectable& control) {
    return dynamic_cast<const Button*>(&control) || dynamic_cast<const Toggle*>(&control);
}

// Where a tap presses the control: its target graphic (a toggle's box), else the control.
std::optional<glm::vec2> centreOf(const Selectable& control, glm::vec2 screenSize) {
    const SceneObject& touched =
        control.targetGraphic ? control.targetGraphic->object() : control.object();
    const auto placed = UiLayout::place(touched, screenSize);
    if (!placed || placed->screen.empty()) return std::nullopt;
    return placed->screen.center();
}

// Rows a little apart still read as one row, left to right.
bool readsBefore(glm::vec2 a, glm::vec2 b) {
    constexpr float SameRow = 24.0f;
    if (std::abs(a.y - b.y) > SameRow) return a.y < b.y;
    return a.x < b.x;
}

// The nearest control ahead in the direction, counting a step sideways twice as far as one
// straight on, so that the arrow goes to the button the player sees in that direction.
Selectable* nearestAhead(const std::vector<Selectable*>& controls, const Selectable& from,
                         glm::vec2 direction, glm::vec2 screenSize) {
    const glm::vec2 start = *centreOf(from, screenSize);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* control : controls) {
        if (control == &from) continue;
        const glm::vec2 offset = *centreOf(*control, screenSize) - start;
        const float ahead = glm::dot(offset, direction);
        if (ahead <= 1.0f) continue;
        const float aside = std::abs(glm::dot(offset, glm::vec2(direction.y, -direction.x)));
        const float score = ahead + 2.0f * aside;
        if (!best || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

void press(Selectable& control) {
    if (auto* button = dynamic_cast<Button*>(&control))
        button->press();
    else if (auto* toggle = dynamic_cast<Toggle*>(&control))
        toggle->userSetIsOn(!toggle->isOn());
}

}  // namespace

ClosesOnBack* UiEventSystem::topmostDialog() const {
    const auto canvases = routedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (ClosesOnBack* dialog = lastDialogIn((*it)->object())) return dialog;
    return nullptr;
}

std::vector<Selectable*> UiEventSystem::keyboardReachable(glm::vec2 screenSize) const {
    std::vector<std::pair<glm::vec2, Selectable*>> found;
    for (Selectable* control : engine.findAll<Selectable>()) {
        if (!pressable(*control) || !control->usable()) continue;
        const auto centre = centreOf(*control, screenSize);
        // Covered by a dialog, or clipped out of a list: a tap there would not reach it.
        if (!centre || controlAt(*centre, screenSize) != control) continue;
        found.emplace_back(*centre, control);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return readsBefore(a.first, b.first); });
    std::vector<Selectable*> controls;
    controls.reserve(found.size());
    for (const auto& entry : found) controls.push_back(entry.second);
    return controls;
}

Selectable* UiEventSystem::keyboardFocus() const {
    return keyboardFocusAlive.expired() ? nullptr : keyboardFocused;
}

void UiEventSystem::setKeyboardFocus(Selectable* control) {
    if (Selectable* was = keyboardFocus()) was->keyboardFocused = false;
    keyboardFocused = control;
    keyboardFocusAlive = control ? control->lifetime() : std::weak_ptr<const bool>{};
    if (control) control->keyboardFocused = true;
}

void UiEventSystem::steerKeyboardFocus(const Input& input, glm::vec2 screenSize) {
    if (input.pointerPressed()) {
        setKeyboardFocus(nullptr);
        return;
    }
    struct Arrow {
        Key key;
        PadButton pad;
        glm::vec2 direction;  // screen space, y down
    };
    constexpr Arrow Arrows[] = {{Key::Up, PadButton::DpadUp, {0, -1}},
                                {Key::Down, PadButton::DpadDown, {0, 1}},
                                {Key::Left, PadButton::DpadLeft, {-1, 0}},
                                {Key::Right, PadButton::DpadRight, {1, 0}}};
    // In play (the pointer held for mouse look) the pad's stick walks and its A jumps.
    const bool padSteers = !input.pointerLocked();
    const bool tab = input.keyPressed(Key::Tab);
    const bool enter =
        input.keyPressed(Key::Enter) || (padSteers && input.padPressed(PadButton::A));
    const auto arrow = std::find_if(std::begin(Arrows), std::end(Arrows), [&](const Arrow& a) {
        return input.keyPressed(a.key) || (padSteers && input.padNudged(a.pad));
    });
    if (!tab && !enter && arrow == std::end(Arrows)) return;

    const auto controls = keyboardReachable(screenSize);
    Selectable* current = keyboardFocus();
    // A focus left on a screen that has gone (or under a dialog) starts again at the first
    // button of what shows now.
    if (current && std::find(controls.begin(), controls.end(), current) == controls.end())
        current = nullptr;
    if (controls.empty()) {
        setKeyboardFocus(nullptr);
        return;
    }
    if (enter) {
        if (current) press(*current);
        return;
    }
    if (!current) {
        setKeyboardFocus(controls.front());
        return;
    }
    if (tab) {
        const auto at = std::find(controls.begin(), controls.end(), current) - controls.begin();
        const auto count = static_cast<std::ptrdiff_t>(controls.size());
        const auto step = input.shiftHeld() ? count - 1 : 1;
        setKeyboardFocus(controls[static_cast<std::size_t>((at + step) % count)]);
        return;
    }
    if (Selectable* next = nearestAhead(controls, *current, arrow->direction, screenSize))
        setKeyboardFocus(next);
}

}  // namespace mg
