/*
 * Runs the click handlers, but only while the button is usable.
 */
#include "platform/ui/button.hpp"

namespace mg {

bool Button::press() {
    if (!usable()) return false;
    onClick.invoke();
    return true;
}

}  // namespace mg
