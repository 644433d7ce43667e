/*
 * Chooses the clip a held weapon's model plays by watching its handler each frame, and shifts the
 * model sideways to suit the screen's shape. The handler is found on the parent object in onStart;
 * until then only the position is kept up. One-off clips start when a change is noticed against
 * the remembered state (shotsShown, reloadShown, lowering), which onEnable resets.
 */
#include "content/world/held_weapon_animation.hpp"

#include <algorithm>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/references.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/input/input.hpp"

namespace mg {

void HeldWeaponAnimation::listReferences(ReferenceList& list) const {
    list("look", look);
}

float HeldWeaponAnimation::holdX(float aspect) {
    // Clamped, so screens beyond either aspect keep that end's position; halfway between the two
    // gives the middle of the two holds.
    const float t = std::clamp((aspect - NarrowAspect) / (WideAspect - NarrowAspect), 0.0f, 1.0f);
    return NarrowHoldX + t * (WideHoldX - NarrowHoldX);
}

void HeldWeaponAnimation::onStart() {
    const SceneObject* slot = object().parent();
    handler = slot ? slot->get<WeaponHandler>() : nullptr;
    if (handler) {
        handler->modelShowsActions = true;
        // Shots fired before now count as shown, or the first frame would play a shot.
        shotsShown = handler->shotsFired();
    }
    followAspect();
}

void HeldWeaponAnimation::onEnable() {
    if (!look) return;
    // Brought up: the switch from its lowest point, the weapon rising into view.
    const double now = engine().clock().gameTime();
    // Dated half a clip back, so it plays from its middle. If the clip lasted 1 s, enabling at 10
    // would start it at 9.5 and set raisedAt to 10.5.
    look->replay("switch", now - 0.5 * SwitchClipSeconds, false, 0.0);
    raisedAt = now + 0.5 * SwitchClipSeconds;
    // Far in the past, so a shot clip cut off by hiding the weapon does not hold back the idle
    // pose.
    busyUntil = -1.0e9;
    lowering = false;
    reloadShown = false;
    if (handler) shotsShown = handler->shotsFired();
}

void HeldWeaponAnimation::onLateFrame() {
    followAspect();
    if (look && handler) chooseClip(engine().clock().gameTime());
}

void HeldWeaponAnimation::followAspect() {
    const Input* input = services().input;
    if (!input) return;
    const glm::vec2 screen(input->screenSize());
    // Without a screen size the last position stays, and the division below never meets a zero
    // height.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    object().transform.position.x = holdX(screen.x / screen.y);
}

void HeldWeaponAnimation::chooseClip(double now) {
    const FirstPersonPlayer* player = handler->player;
    const bool switching = player && player->inventory && player->inventory->switching();
    // The order of the tests is the priority: switching, reloading, a shot, then the pose. A
    // weapon still rising is not lowered until raisedAt.
    if (switching && now >= raisedAt) {
        // Being put away: the switch's first half takes it down out of view.
        if (!lowering) look->replay("switch", now, false, 0.05);
        lowering = true;
        return;
    }
    lowering = false;
    if (handler->reloading()) {
        // Started once per reload; a reloadTime of zero is kept out of the division below.
        if (!reloadShown && handler->reloadTime > 0.0f) {
            // From where the reload has got to, at the pace that ends it with the reload.
            const double start = now - handler->reloadProgressAt(now) * handler->reloadTime;
            // At 30% of a 2 s reload the start lies 0.6 s back.
            look->replay("reload", start, false, 0.1);
            look->setSpeed(static_cast<float>(ReloadClipSeconds / handler->reloadTime));
        }
        reloadShown = true;
        return;
    }
    reloadShown = false;
    // Several shots within one frame play a single clip.
    if (handler->shotsFired() != shotsShown) {
        shotsShown = handler->shotsFired();
        look->replay("fire", now, false, ShotBlendSeconds);
        busyUntil = now + ShotClipSeconds;
        return;
    }
    // Lets a shot or the rise finish before the pose takes over.
    if (now < busyUntil || now < raisedAt) return;
    look->play(player && player->aiming() ? "aim" : "idle", now);
}

}  // namespace mg
