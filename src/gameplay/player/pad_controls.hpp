#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class SceneObject;

// Drives the player from a game pad: the left stick walks (pressed in, it sprints until the
// stick comes back to the centre), the right stick turns the view, the right trigger fires
// and the left one aims; A jumps, X reloads, Y draws the next weapon, the right shoulder
// throws a grenade and the left one uses an adrenaline injection. Only while play is on
// screen; behind a menu the pad steers the menu's focus instead. Like the keyboard's, it
// writes a control only while it is in use (and once more when let go), so that the other
// drivers keep the player the rest of the time.
class PadControls : public Component {
public:
    // Degrees a second at full tilt of the right stick, and the share of that while aiming.
    static constexpr float LookDegreesPerSecond = 160.0f;
    static constexpr float AimingLookShare = 0.5f;
    // Stick travel that counts as resting, and a trigger's pull that counts as pressed.
    static constexpr float StickDeadZone = 0.2f;
    static constexpr float TriggerPressed = 0.5f;

    // The in-play HUD, as the keyboard's controls take it.
    const SceneObject* playScreen = nullptr;
    // The adrenaline button's handler, which belongs to the mission.
    std::function<void()> useAdrenaline;

    // The stick's position with its resting travel cut away and the rest stretched back
    // to a length of up to 1, so that the first move past the dead zone starts slow.
    static glm::vec2 outsideDeadZone(glm::vec2 stick);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void walk(bool playing);
    void look();
    void pressButtons();

    FirstPersonPlayer* player = nullptr;
    bool walking = false;
    bool sprinting = false;
    bool firing = false;
    bool aiming = false;
};

}  // namespace mg
