#pragma once
#include <string>
#include <string_view>

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace mg {

class Text;

// A single-line text entry (the player's name). It keeps printable characters only: control
// characters, newlines and broken UTF-8 are dropped. The character limit counts code points,
// 0 meaning none. Its display text is always drawn with rich text off, so markup shows as
// typed; the placeholder shows while the field is empty.
class InputField : public Selectable {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;  // when the field loses focus
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;

    const std::string& text() const { return content; }
    int characterLimit() const { return limit; }
    // Cuts the text to the new limit without calling the handlers.
    void setCharacterLimit(int codePoints);

    // From code: filtered and capped; calls the handlers only when the text changed.
    void setText(std::string_view value);
    void setTextWithoutNotify(std::string_view value);

    bool isFocused() const { return focused; }
    // Focus is refused unless usable(). Losing focus calls onEndEdit with the text.
    bool focus();
    void unfocus();

    // Keyboard input while focused (ignored otherwise): typeText appends what fits under the
    // limit; backspace removes the last code point. Both call onValueChanged on a change.
    void typeText(std::string_view typed);
    void backspace();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void assign(std::string value, bool notify);
    void refreshDisplay() const;

    std::string content;
    int limit = 0;
    bool focused = false;
};

}  // namespace mg
