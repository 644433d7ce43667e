/*
 * Routes state changes through assign(), which stores the flag, updates the graphic, lets the
 * group turn the others off and then notifies. Membership changes go through setGroup(), which
 * tells the old group before the new one.
 */
#include "platform/ui/toggle.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/toggle_group.hpp"

namespace mg {

Toggle::~Toggle() {
    // Tells the group that this toggle is leaving before it is destroyed.
    setGroup(nullptr);
}

void Toggle::setIsOn(bool value) {
    assign(value, true);
}

void Toggle::setIsOnWithoutNotify(bool value) {
    assign(value, false);
}

bool Toggle::userSetIsOn(bool value) {
    if (!usable()) return false;
    // Binds the player's taps only; setIsOn(false) from code still switches the last one off.
    if (!value && on && owningGroup && !owningGroup->allowSwitchOff) return false;
    assign(value, true);
    return true;
}

void Toggle::setGroup(ToggleGroup* value) {
    if (value == owningGroup) return;
    if (owningGroup) owningGroup->leave(*this);
    owningGroup = value;
    if (owningGroup) owningGroup->join(*this);
}

void Toggle::onEnable() {
    showGraphic();
}

void Toggle::assign(bool value, bool notify) {
    if (value == on) return;
    on = value;
    showGraphic();
    // The others go off first, so a handler of this toggle sees the group settled.
    if (on && owningGroup) owningGroup->turnOthersOff(*this, notify);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::showGraphic() const {
    if (graphic && graphic->object().activeSelf() != on) graphic->object().setActive(on);
}

}  // namespace mg
