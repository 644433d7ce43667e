/*
 * Writes the caret into the shown text only, leaving the field's own text untouched.
 */
#include "content/widgets/field_focus_cue.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace mg {

void FieldFocusCue::onLateFrame() {
    const bool focused = field->isFocused();
    // The frame after focus is lost still passes, to remove the caret and frame; later ones return
    // here.
    if (!focused && !cueShown) return;
    cueShown = focused;
    frame->setActive(focused);
    const bool caretOn =
        focused && std::fmod(engine().clock().realTime(), 2.0 * BlinkSeconds) < BlinkSeconds;
    field->textComponent->text = field->text() + (caretOn ? "|" : "");
    if (field->placeholder)
        field->placeholder->object().setActive(!focused && field->text().empty());
}

}  // namespace mg
