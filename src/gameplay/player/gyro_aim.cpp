/*
 * Adds the phone's measured turn, scaled by the gyro's own sensitivity, to the player's deviceLook
 * in each frame that wanted() allows; LookControl takes it from there and clears it.
 */
#include "gameplay/player/gyro_aim.hpp"

#include "gameplay/player/first_person_player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "platform/settings/desktop_settings.hpp"

namespace mg {

void GyroAim::onStart() {
    player = object().get<FirstPersonPlayer>();
}

bool GyroAim::wanted() const {
    const DesktopSettings* choices = services().desktop;
    if (!choices || player->dead() || engine().clock().timeScale() <= 0.0) return false;
    if (playScreen && !playScreen->activeInScene()) return false;
    switch (choices->gyroAim) {
        case DesktopSettings::GyroAim::Off:
            return false;
        case DesktopSettings::GyroAim::WhileAiming:
            return player->aiming();
        case DesktopSettings::GyroAim::Always:
            return true;
    }
    return false;
}

void GyroAim::onFrame() {
    const Input* input = services().input;
    // wanted() reads player unchecked, so the null test has to come first; its own null test on
    // the settings covers the dereference below.
    if (!player || !input || input->deviceTurn() == glm::vec2(0.0f) || !wanted()) return;
    player->input.deviceLook += input->deviceTurn() * services().desktop->gyroSensitivity;
}

}  // namespace mg
