/*
 * Polls the pad once a frame and turns its sticks, triggers and buttons into the player's input.
 * walk() and the trigger code run even when play is not on screen, so that controls held at that
 * moment are released; look() and pressButtons() run only in play. The walking, firing and aiming
 * flags remember the previous frame, which is how a release gets written just once.
 */
#include "gameplay/player/pad_controls.hpp"

#include <algorithm>

#include "gameplay/player/desktop_controls.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"

namespace mg {

namespace {

glm::vec2 stick(const Input& pad, PadAxis x, PadAxis y) {
    // The pad's y grows downwards; the player's forward and up are positive.
    return PadControls::outsideDeadZone({pad.padAxis(x), -pad.padAxis(y)});
}

}  // namespace

glm::vec2 PadControls::outsideDeadZone(glm::vec2 stick) {
    const float length = glm::length(stick);
    if (length <= StickDeadZone) return glm::vec2(0.0f);
    // A length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a corner push longer than 1 is held to 1.
    // Scaling by stretched / length keeps the direction.
    const float stretched = std::min((length - StickDeadZone) / (1.0f - StickDeadZone), 1.0f);
    return stick * (stretched / length);
}

void PadControls::onStart() {
    player = object().get<FirstPersonPlayer>();
}

void PadControls::onFrame() {
    const Input* pad = services().input;
    if (!player || !pad) return;
    const bool playing = playerInPlay(*player, playScreen);
    walk(playing);
    PlayerInput& input = player->input;
    const bool firingNow = playing && pad->padAxis(PadAxis::RightTrigger) >= TriggerPressed;
    const bool aimingNow = playing && pad->padAxis(PadAxis::LeftTrigger) >= TriggerPressed;
    // Tested before firing is updated, so letting go writes false once and then leaves the control
    // to other drivers.
    if (firingNow || firing) input.fire = firingNow;
    firing = firingNow;
    if (aimingNow || aiming) input.aim = aimingNow;
    aiming = aimingNow;
    if (!playing) return;
    look();
    pressButtons();
}

void PadControls::walk(bool playing) {
    const Input& pad = *services().input;
    const glm::vec2 move = playing ? stick(pad, PadAxis::LeftX, PadAxis::LeftY) : glm::vec2(0.0f);
    const bool walkingNow = move != glm::vec2(0.0f);
    // A press of the stick sprints for as long as it stays pushed over.
    sprinting = walkingNow && (sprinting || pad.padPressed(PadButton::LeftStick));
    if (walkingNow || walking) {
        player->input.move = move;
        player->input.sprint = sprinting;
    }
    walking = walkingNow;
}

void PadControls::look() {
    const Input& pad = *services().input;
    const glm::vec2 tilt = stick(pad, PadAxis::RightX, PadAxis::RightY);
    if (tilt == glm::vec2(0.0f)) return;
    // Squared, so that small tilts aim finely and a full one turns fast.
    const glm::vec2 rate =
        tilt * glm::length(tilt) * LookDegreesPerSecond * (aiming ? AimingLookShare : 1.0f);
    // Half tilt gives 0.5 * 0.5 * 160 = 40 degrees a second, or 20 with the left trigger held. It
    // is added, so that turns from other drivers in the same frame survive.
    player->input.look += rate * static_cast<float>(engine().clock().frameDelta());
}

void PadControls::pressButtons() {
    const Input& pad = *services().input;
    PlayerInput& input = player->input;
    if (pad.padPressed(PadButton::A)) input.jump = true;
    if (pad.padPressed(PadButton::X)) input.reload = true;
    if (pad.padPressed(PadButton::LeftShoulder) && useAdrenaline) useAdrenaline();
    if (!player->inventory) return;
    if (pad.padPressed(PadButton::RightShoulder)) player->inventory->_ThrowGrenadeButton();
    if (pad.padPressed(PadButton::Y)) player->inventory->_NextWeaponButton();
}

}  // namespace mg
