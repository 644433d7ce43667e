/*
 * Edits a working copy of the arrangement and shows each state on the real buttons through the
 * arranger. Sliders, presets and drops go through tryTaking, which accepts only what fits; a drag
 * in progress is placed unchecked. The arranger's editing flag marks unsaved work: saving clears
 * it before closing, so onDisable finds it still set on any other way out and puts back the stored
 * arrangement.
 */
#include "content/hud/hud_editor.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/hud/hud_arranger.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {
namespace {

// What the editor calls each button.
std::string_view spokenName(std::string_view button) {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"PauseButton", "暂停"},
        {"NextWeaponButton", "切换武器"},
        {"MedicKitButton", "肾上腺素"},
        {"rightFireButton", "右开火键"},
        {"AimButton", "瞄准"},
        {"ReloadButton", "换弹"},
        {"JumpButton", "跳跃"},
        {"ThrowGrenadeButton", "手雷"},
        {"FreeGadgetsButton", "免费道具"},
        {"leftFireButton", "左开火键"},
    };
    for (const auto& [name, spoken] : Names)
        if (name == button) return spoken;
    // A button without an entry is shown under its object name.
    return button;
}

constexpr float HandleAlpha = 0.45f;

}  // namespace

void HudEditor::_OpenButton() {
    working = arranger->current();
    // The first button is chosen when there is no right fire button.
    chosenIndex = 0;
    for (std::size_t i = 0; i < working.buttons.size(); ++i)
        if (working.buttons[i].name == "rightFireButton") chosenIndex = static_cast<int>(i);
    if (openedFrom) openedFrom->setActive(false);
    hud->setActive(true);
    handleLayer->setActive(true);
    object().setActive(true);
    // Set before placing, because place reads it to keep the thumb's buttons from closing up.
    arranger->editing = true;
    arranger->place(working);
    shownForEditing.clear();
    for (const HudButtonPlace& b : working.buttons)
        if (SceneObject* button = hud->child(b.name); button && !button->activeSelf()) {
            // Only buttons that were hidden are recorded, so onDisable hides those again and
            // leaves the others alone.
            button->setActive(true);
            shownForEditing.push_back(button);
        }
    show();
}

// Keeps the arrangement from before the drag, which _Release needs to undo a drop that does not
// fit.
void HudEditor::_Press(int index) {
    chosenIndex = index;
    beforeDrag = working;
    show();
}

// Only the position changes, and the anchor stays the same until the release, so the deltas simply
// add up. The button may pass over others on its way.
void HudEditor::_Drag(int index, glm::vec2 delta) {
    working.buttons[static_cast<std::size_t>(index)].position += delta;
    arranger->place(working);
    show();
}

void HudEditor::_Release(int index) {
    HudArrangement candidate = working;
    auto& moved = candidate.buttons[static_cast<std::size_t>(index)];
    moved = hudArrangement::pinnedToNearerSide(moved, canvasWidth());
    // The working copy already holds the dragged place, so it goes back to the state at the press
    // first; a refused drop then returns the button there.
    working = beforeDrag;
    tryTaking(candidate);
}

// Tries the new size on a copy. If it is refused, show sets the slider back to the size still in
// force.
void HudEditor::_SizeSlider(float side) {
    HudArrangement candidate = working;
    candidate.buttons[static_cast<std::size_t>(chosenIndex)].side = side;
    tryTaking(candidate);
}

void HudEditor::_OpacitySlider(float opacity) {
    HudArrangement candidate = working;
    candidate.buttons[static_cast<std::size_t>(chosenIndex)].opacity = opacity;
    tryTaking(candidate);
}

void HudEditor::_LeftHandedButton() {
    tryTaking(arranger->preset(true));
}

void HudEditor::_ResetButton() {
    tryTaking(arranger->preset(false));
}

void HudEditor::_SaveButton() {
    // Cleared before apply, so that a saved preset lets the thumb's buttons close up again, and
    // before close, so that onDisable does not bring back the older stored arrangement.
    arranger->editing = false;
    if (arranger->apply(working)) arranger->store(working);
    close();
}

// Leaves the editing flag set, which is what makes onDisable restore the stored arrangement.
void HudEditor::_CancelButton() {
    close();
}

bool HudEditor::tryTaking(const HudArrangement& candidate) {
    const bool taken = hudArrangement::fits(candidate, arranger->defaults());
    if (taken) working = candidate;
    // Places the working copy in either case: it shows an accepted change, and after a refused one
    // puts the buttons back where they were.
    arranger->place(working);
    show();
    return taken;
}

void HudEditor::show() {
    // Handles and buttons are matched by index, and the shorter list sets the limit.
    const auto count = std::min(handles.size(), working.buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        const HudButtonPlace& b = working.buttons[i];
        auto* rect = handles[i]->object().get<RectTransform>();
        rect->pinTo(b.anchor, b.position, glm::vec2(b.side));
        rect->pivot = b.pivot;
        const bool isChosen = static_cast<int>(i) == chosenIndex;
        handles[i]->color = isChosen ? theme::Gold : theme::Amber.withAlpha(HandleAlpha);
    }
    // With no buttons the chosen index points at nothing, so the label and sliders are left as
    // they are.
    if (working.buttons.empty()) return;
    const HudButtonPlace& chosenPlace = working.buttons[static_cast<std::size_t>(chosenIndex)];
    if (chosenLabel) chosenLabel->text = std::string(spokenName(chosenPlace.name));
    // Set without notifying, so that showing a value is not taken for the player moving the
    // slider.
    if (sizeSlider) sizeSlider->setValueWithoutNotify(chosenPlace.side);
    if (opacitySlider) opacitySlider->setValueWithoutNotify(chosenPlace.opacity);
}

void HudEditor::close() {
    object().setActive(false);  // drops what was not saved (onDisable)
    hud->setActive(false);
    if (openedFrom) openedFrom->setActive(true);
}

void HudEditor::onDisable() {
    if (object().destroyPending()) return;  // the mission is going: nothing to put back
    for (SceneObject* button : shownForEditing) button->setActive(false);
    shownForEditing.clear();
    if (handleLayer) handleLayer->setActive(false);
    // The flag is cleared before apply for the same reason as on saving: place reads it to decide
    // whether the thumb's buttons may close up.
    if (arranger && arranger->editing) {
        arranger->editing = false;
        arranger->apply(arranger->stored());
    }
}

// The width of the HUD's canvas as laid out now, which decides the nearer side on a drop; the
// reference width serves when the layout gives no placement.
float HudEditor::canvasWidth() const {
    const auto placed = UiLayout::place(*hud);
    return placed ? placed->reference.size().x : UiLayout::referenceWidth;
}

}  // namespace mg
