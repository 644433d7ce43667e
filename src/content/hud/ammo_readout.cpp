/*
 * Each late frame the readout looks up the weapon in hand, decides which of its labels may show,
 * drives the reload ring, rewrites the labels when the counts change and last checks whether an
 * empty weapon should click. Unarmed hands, grenades and weapons that use no ammunition have
 * nothing to read out: labels and ring are hidden and the rest is skipped.
 */
#include "content/hud/ammo_readout.hpp"

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

const Color Plenty = Color{};

// Compared by multiplying, so integer division loses nothing: with a magazine of 30, 7 rounds (28)
// turn amber and 8 (32) do not.
constexpr int LowShare = 4;  // a quarter of the magazine or less is running low

}  // namespace

std::string AmmoReadout::readout(int inMagazine, int carried) {
    return std::to_string(inMagazine) + "<size=30><color=#c8c8c8> / " + std::to_string(carried) +
           "</color></size>";
}

void AmmoReadout::onLateFrame() {
    const WeaponHandler* weapon =
        player && player->inventory ? player->inventory->current() : nullptr;
    const bool counted = weapon && weapon->usesAmmunition && !weapon->unarmed && !weapon->isGrenade;
    const bool buttonsShown = fireButton && fireButton->activeSelf();
    showTexts(counted && buttonsShown, counted && !buttonsShown);

    const double now = engine().clock().gameTime();
    const bool reloading = counted && weapon->reloading();
    if (reloadRing) reloadRing->setActive(reloading);
    if (reloadFill && reloading) reloadFill->setFillAmount(weapon->reloadProgressAt(now));
    // Past here weapon, and so player, is known not to be null.
    if (!counted) return;

    const std::string text = readout(weapon->roundsInMagazine, weapon->ammunition);
    // The magazine size is compared too, since a weapon with the same counts but a larger magazine
    // may need another colour.
    if (text != shown || weapon->magazineSize != shownMagazineSize) {
        shown = text;
        shownMagazineSize = weapon->magazineSize;
        const Color colour = weapon->roundsInMagazine <= 0 ? theme::Danger
                             : weapon->roundsInMagazine * LowShare <= weapon->magazineSize
                                 ? theme::Amber
                                 : Plenty;
        for (Text* label : byFireButtons) {
            label->text = text;
            label->color = colour;
        }
        if (byCrossHair) {
            byCrossHair->text = text;
            byCrossHair->color = colour;
        }
    }
    const bool dry = weapon->roundsInMagazine <= 0 && weapon->ammunition <= 0;
    clickIfEmpty(player->input.fire, dry && !weapon->reloading(), now);
}

void AmmoReadout::showTexts(bool byButtons, bool byCross) {
    for (Text* label : byFireButtons) label->object().setActive(byButtons);
    if (!byCrossHair) return;
    byCrossHair->object().setActive(byCross);
    if (auto* place = byCrossHair->object().get<RectTransform>())
        place->anchoredPosition = player && player->aiming() ? BesideSights : UnderCrossHair;
}

void AmmoReadout::clickIfEmpty(bool triggerHeld, bool dry, double now) {
    // A trigger held on a dry weapon clicks again every 0.4 s; the first click never waits, as
    // lastClick starts far in the past.
    if (!triggerHeld || !dry || now - lastClick < ClickEverySeconds) return;
    lastClick = now;
    if (emptyClick)
        if (AudioManager* audio = AudioManager::find(engine()); audio && audio->otherAudioSource)
            audio->otherAudioSource->playOneShot(*emptyClick);
}

}  // namespace mg
