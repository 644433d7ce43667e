/*
 * Holds the edited text and mirrors it into the text and placeholder widgets. Values from setText
 * and typing are stripped of unprintable characters, capped and passed to assign, the one place
 * that stores content, updates the display and raises onValueChanged. Typing and deleting need
 * focus as well as a usable field.
 */
#include "platform/ui/input_field.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/text/utf8_text.hpp"
#include "platform/ui/text.hpp"

namespace mg {

namespace {

// A limit of zero or less means no limit.
std::string capped(std::string_view text, int limit) {
    if (limit <= 0) return std::string(text);
    return std::string(Utf8Text::firstCodePoints(text, static_cast<std::size_t>(limit)));
}

}  // namespace

void InputField::setCharacterLimit(int codePoints) {
    limit = codePoints;
    assign(capped(content, limit), false);
}

void InputField::setText(std::string_view value) {
    assign(capped(Utf8Text::printable(value), limit), true);
}

void InputField::setTextWithoutNotify(std::string_view value) {
    assign(capped(Utf8Text::printable(value), limit), false);
}

bool InputField::focus() {
    if (!usable()) return false;
    focused = true;
    return true;
}

void InputField::unfocus() {
    if (!focused) return;
    // Cleared before the handlers run, so a handler that calls unfocus again does not end the edit
    // twice.
    focused = false;
    onEndEdit.invoke(content);
}

void InputField::typeText(std::string_view typed) {
    if (!focused || !usable()) return;
    assign(capped(content + Utf8Text::printable(typed), limit), true);
}

void InputField::backspace() {
    if (!focused || !usable()) return;
    assign(std::string(Utf8Text::withoutLast(content)), true);
}

void InputField::onEnable() {
    refreshDisplay();
}

void InputField::onDisable() {
    // Hidden with its panel: the edit is abandoned, not ended, so no handler runs while the
    // scene around it may be coming down.
    focused = false;
}

void InputField::assign(std::string value, bool notify) {
    // An unchanged value stops here, so typing into a field already at its limit raises no event.
    if (value == content) return;
    content = std::move(value);
    refreshDisplay();
    if (notify) onValueChanged.invoke(content);
}

void InputField::refreshDisplay() const {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = content;
    }
    // setActive is called only when the placeholder's state has to change.
    if (placeholder && placeholder->object().activeSelf() != content.empty())
        placeholder->object().setActive(content.empty());
}

}  // namespace mg
