#include "gameplay/player/desktop_controls.hpp"

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/services.hpp"

namespace mg {

void DesktopControls::onStart() {
    player = object().get<FirstPersonPlayer>();
}

void DesktopControls::onFrame() {
    const Input* keys = services().input;
    if (!player || !keys) return;
    PlayerInput& input = player->input;

    const glm::vec2 move(
        static_cast<float>(keys->keyHeld(Key::D)) - static_cast<float>(keys->keyHeld(Key::A)),
        static_cast<float>(keys->keyHeld(Key::W)) - static_cast<float>(keys->keyHeld(Key::S)));
    const bool walkingNow = move != glm::vec2(0.0f);
    if (walkingNow || walking) {
        input.move = move;
        input.sprint = walkingNow && keys->keyHeld(Key::Shift);
    }
    walking = walkingNow;
    if (keys->keyPressed(Key::Space)) input.jump = true;

    if (keys->pointerLocked()) {
        const glm::vec2 motion = keys->mouseMotion();
        // Screen y grows downwards; looking up is positive.
        if (motion != glm::vec2(0.0f))
            input.look += glm::vec2(motion.x, -motion.y) * DegreesPerPixel;
        const bool firingNow = keys->pointerHeld();
        if (firingNow || firing) input.fire = firingNow;
        firing = firingNow;
    }

    if (player->inventory) {
        if (keys->keyPressed(Key::G)) player->inventory->_ThrowGrenadeButton();
        if (keys->keyPressed(Key::Q)) player->inventory->_NextWeaponButton();
    }
}

}  // namespace mg
