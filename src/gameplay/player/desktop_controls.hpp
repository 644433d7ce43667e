#pragma once
#include <functional>

#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class SceneObject;

// Play is on screen: the player stands, time runs, and the in-play HUD shows (when there is
// one). Behind a menu the keys and the pad steer the menu instead.
bool playerInPlay(const FirstPersonPlayer& player, const SceneObject* playScreen);

// Drives the player from a desktop keyboard and mouse: W A S D walk, Shift sprints, Space
// jumps, G throws a grenade, H uses an adrenaline injection and Q draws the next weapon.
// While play is on screen (playScreen active, time running, the player standing) it holds
// the pointer in the window: the mouse turns the view, its left button fires and its right
// button aims; behind a menu the pointer is free for the widgets. It writes a control only
// while its keys are in use (and once more when they are let go), so that another driver
// (the bot, the touch controls) keeps the player the rest of the time.
class DesktopControls : public Component {
public:
    static constexpr float DegreesPerPixel = 0.12f;

    // The in-play HUD; without one the pointer is held whenever the player stands.
    const SceneObject* playScreen = nullptr;
    // The adrenaline button's handler, which belongs to the mission.
    std::function<void()> useAdrenaline;

protected:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    FirstPersonPlayer* player = nullptr;
    bool walking = false;
    bool firing = false;
    bool aiming = false;
};

}  // namespace mg
