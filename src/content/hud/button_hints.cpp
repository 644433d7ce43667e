/*
 * addButtonHints hangs a hidden badge on each listed button it finds in the HUD and records it in
 * one ButtonHints component. That component then writes the labels, and shows or hides the badges,
 * whenever the device last used or the key bindings change.
 */
#include "content/hud/button_hints.hpp"

#include <string>

#include "platform/engine/scene_object.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

namespace {

std::string hintFor(const ButtonHints::Hint& hint, InputDevice device, const KeyBindings& keys) {
    switch (device) {
        case InputDevice::Touch:
            // An empty label makes onLateFrame hide the badge.
            return "";
        case InputDevice::KeyboardMouse:
            return hint.action ? KeyBindings::caption(keys.keyFor(*hint.action)) : hint.fixedKey;
        case InputDevice::Pad:
            return hint.padButton;
    }
    return "";
}

}  // namespace

void ButtonHints::onLateFrame() {
    const Input* input = services().input;
    if (!input) return;
    const InputDevice device = input->lastDevice();
    // shownFor starts empty, so the first frame with an input service always fills the badges in.
    if (shownFor == device && shownBindings == input->keyBindings()) return;
    shownFor = device;
    shownBindings = input->keyBindings();
    for (const Hint& hint : hints) {
        const std::string label = hintFor(hint, device, shownBindings);
        hint.text->text = label;
        hint.badge->setActive(!label.empty());
    }
}

void addButtonHints(SceneObject& hud) {
    struct Labelled {
        const char* name;
        std::optional<Key> action;
        const char* fixedKey;
        const char* pad;
    };
    // The names must match those the HUD gave its buttons; one that is not found gets no hint. A
    // row without an action shows its fixed key whatever the bindings are.
    const Labelled buttons[] = {
        {"PauseButton", std::nullopt, "Esc", "Start"},
        {"NextWeaponButton", Key::Q, "", "Y"},
        {"MedicKitButton", Key::H, "", "LB"},
        {"AimButton", std::nullopt, "右键", "LT"},
        {"ReloadButton", Key::R, "", "X"},
        {"JumpButton", Key::Space, "", "A"},
        {"ThrowGrenadeButton", Key::G, "", "RB"},
        {"FreeGadgetsButton", Key::B, "", "Back"},
        {"rightFireButton", std::nullopt, "左键", "RT"},
        {"leftFireButton", std::nullopt, "左键", "RT"},
    };
    auto& hints = hud.add<ButtonHints>();
    for (const Labelled& button : buttons) {
        SceneObject* owner = hud.child(button.name);
        if (!owner) continue;
        // Straddling the button's lower edge, clear of the count badge at its top.
        Image& badge = widgets::image(*owner, "KeyHint", Place::at({0.5f, 0.0f}, {0, 4}, {104, 42}),
                                      theme::Badge, "rounded.9");
        badge.raycastTarget = false;
        Text& text = widgets::text(badge.object(), "Text", Place::fill(), "", theme::CaptionSize);
        text.raycastTarget = false;
        text.shrinkToFit = true;
        // Stays hidden until a late frame gives it a label.
        badge.object().setActive(false);
        // The fixed key and pad names are kept as bare pointers, which outlive this table because
        // they point to string literals.
        hints.hints.push_back({&badge.object(), &text, button.action, button.fixedKey, button.pad});
    }
}

}  // namespace mg
