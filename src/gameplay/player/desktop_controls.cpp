#include "gameplay/player/desktop_controls.hpp"

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"

namespace mg {

void DesktopControls::onStart() {
    player = object().get<FirstPersonPlayer>();
}

bool playerInPlay(const FirstPersonPlayer& player, const SceneObject* playScreen) {
    return !player.dead() && player.engine().clock().timeScale() > 0.0 &&
           (!playScreen || playScreen->activeInScene());
}

void DesktopControls::onFrame() {
    Input* keys = services().input;
    if (!player || !keys) return;
    PlayerInput& input = player->input;
    const bool playing = playerInPlay(*player, playScreen);
    keys->setPointerLocked(playing);

    const glm::vec2 move(
        static_cast<float>(keys->keyHeld(Key::D)) - static_cast<float>(keys->keyHeld(Key::A)),
        static_cast<float>(keys->keyHeld(Key::W)) - static_cast<float>(keys->keyHeld(Key::S)));
    const bool walkingNow = move != glm::vec2(0.0f);
    if (walkingNow || walking) {
        input.move = move;
        input.sprint = walkingNow && keys->keyHeld(Key::Shift);
    }
    walking = walkingNow;
    // The pointer mirrors a finger while one touches; only the mouse itself fires here.
    const bool mouseHeld = keys->touchCount() == 0 && keys->pointerHeld();
    const bool firingNow = keys->pointerLocked() && mouseHeld;
    const bool aimingNow = keys->pointerLocked() && keys->keyHeld(Key::RightButton);
    if (keys->pointerLocked()) {
        const glm::vec2 motion = keys->mouseMotion();
        // Screen y grows downwards; looking up is positive.
        if (motion != glm::vec2(0.0f))
            input.look += glm::vec2(motion.x, -motion.y) * DegreesPerPixel;
    }
    if (firingNow || firing) input.fire = firingNow;
    firing = firingNow;
    if (aimingNow || aiming) input.aim = aimingNow;
    aiming = aimingNow;

    // Behind a menu the buttons these keys stand for are out of reach too.
    if (!playing) return;
    if (keys->keyPressed(Key::Space)) input.jump = true;
    if (keys->keyPressed(Key::R)) input.reload = true;
    if (keys->keyPressed(Key::H) && useAdrenaline) useAdrenaline();
    if (player->inventory) {
        if (keys->keyPressed(Key::G)) player->inventory->_ThrowGrenadeButton();
        if (keys->keyPressed(Key::Q)) player->inventory->_NextWeaponButton();
    }
}

void DesktopControls::onDisable() {
    // The menus of the next scene need the pointer back.
    if (Input* keys = services().input) keys->setPointerLocked(false);
}

}  // namespace mg
