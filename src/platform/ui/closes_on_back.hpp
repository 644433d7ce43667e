#pragma once
#include <functional>

#include "platform/engine/component.hpp"

namespace mg {

// Marks a dialog of our own (a sheet, a panel over a menu, an advert) that the back key,
// Escape on a keyboard, closes. The event system gives the back key to the topmost such
// dialog that is showing, in the order the canvases draw, and takes it, so that the screen
// underneath does not also act on it (a main menu behind a closed dialog does not ask to
// quit). What closing means is the dialog's own: a message inside it may close first, and
// an advert that may not be skipped yet keeps the key and stays.
class ClosesOnBack : public Component {
public:
    std::function<void()> onBack;
};

}  // namespace mg
