#pragma once
#include <functional>

#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;

// Plays the mission in the player's place: turns to the nearest enemy hit zone in view
// (the head at short range), walks to get a line of fire, fires, reloads, throws a
// grenade at a group, uses adrenaline when low and carries the best weapon it owns. It
// drives the same inputs as a player: the movement's input, the look angles and the
// weapons.
class AutoplayBot : public Component {
public:
    // Uses one adrenaline injection (the mission's adrenaline button).
    std::function<void()> useAdrenaline;

protected:
    void onStart() override;
    void onFrame() override;
};

}  // namespace mg
