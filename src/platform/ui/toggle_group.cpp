/*
 * Holds raw pointers to the member toggles and keeps them exclusive by switching the others off;
 * the destructor clears each member's back pointer so none is left dangling.
 */
#include "platform/ui/toggle_group.hpp"

#include <algorithm>

#include "platform/ui/toggle.hpp"

namespace mg {

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : members) toggle->owningGroup = nullptr;
}

Toggle* ToggleGroup::activeToggle() const {
    const auto it =
        std::find_if(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
    return it == members.end() ? nullptr : *it;
}

void ToggleGroup::join(Toggle& toggle) {
    members.push_back(&toggle);
    // A toggle that joins already on wins over the one that was on.
    if (toggle.isOn()) turnOthersOff(toggle, false);
}

void ToggleGroup::leave(Toggle& toggle) {
    std::erase(members, &toggle);
}

void ToggleGroup::turnOthersOff(const Toggle& keep, bool notify) {
    // Walks a copy, since a handler run by assign may make a toggle join or leave, which would
    // change members mid-loop.
    const auto snapshot = members;
    for (Toggle* other : snapshot)
        if (other != &keep) other->assign(false, notify);
}

}  // namespace mg
