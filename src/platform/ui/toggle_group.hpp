#pragma once
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class Toggle;

// Keeps at most one of its toggles on (tabs, exclusive choices).
class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    // When false, the player cannot turn the one toggle that is on off by tapping it.
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return members; }
    Toggle* activeToggle() const;

private:
    friend class Toggle;
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    // Turns the other members off, calling their handlers when they change.
    void turnOthersOff(const Toggle& keep, bool notify);

    std::vector<Toggle*> members;
};

}  // namespace mg
