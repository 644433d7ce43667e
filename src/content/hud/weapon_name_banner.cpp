/*
 * Watches the weapon in hand and shows its name for a moment when a different gun comes up, fading
 * it by age on the game clock.
 */
#include "content/hud/weapon_name_banner.hpp"

#include <algorithm>

#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/text.hpp"
#include "player_data/weapon.hpp"

namespace mg {

void WeaponNameBanner::onStart() {
    if (label) label->object().setActive(false);
}

void WeaponNameBanner::onLateFrame() {
    if (!inventory || !label) return;
    const double now = engine().clock().gameTime();
    const WeaponHandler* inHand = inventory->current();
    // With currentSlot at 0 the index is -1, which the test below rejects.
    const int index = inventory->currentSlot - 1;  // slot k + 1 holds weapon index k
    const bool gun = inHand && !inHand->unarmed && !inHand->isGrenade && index >= 0 &&
                     index < static_cast<int>(inventory->weapons.size());
    // The grenade and bare hands leave `named` alone, so returning to the same gun does not show
    // its name again.
    if (gun && inHand != named) {
        named = inHand;
        shownAt = now;
        label->text = inventory->weapons[static_cast<std::size_t>(index)]._name;
    }
    // Alpha holds at 1 until 1.2 seconds, is 0.5 at 1.4, and the label is hidden from 1.6.
    const double age = now - shownAt;
    const bool shown = age >= 0.0 && age < ShownSeconds;
    label->object().setActive(shown);
    if (shown)
        label->color.a =
            static_cast<float>(std::clamp((ShownSeconds - age) / FadeSeconds, 0.0, 1.0));
}

}  // namespace mg
