/*
 * Moves between weapons with timed sequences so that one handler's object is in hand at a time.
 * Switches and throws both go through SwitchWeapon, which stops the running sequence and starts a
 * new one; each then shows its weapon through bringUp. currentSlot holds the choice and changes
 * ahead of the picture, while shownSlot names the object shown now. The stored selectedWeaponIndex
 * is read as a weapon comes up, so a caller must store it before the lowering wait ends.
 */
#include "gameplay/weapons/weapon_inventory.hpp"

#include "gameplay/mission_hooks.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/thrown_grenade.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

void WeaponInventory::onStart() {
    if (!player) player = object().get<FirstPersonPlayer>();
    // The package's own set-up: the bare hands are in hand until a weapon is drawn.
    if (!valid(currentSlot)) currentSlot = UnarmedSlot;
    show(currentSlot);

    // The test below reads the ownership filled in here, so this must come first. A stored weapon
    // that is not owned leaves the bare hands up.
    InitWeapons();
    const int slot = storedWeaponIndex() + 1;
    if (valid(slot) && slots[static_cast<std::size_t>(slot)]->owned) SwitchWeapon(slot);
}

int WeaponInventory::storedWeaponIndex() {
    const int stored = Prefs::getInt(keys::selectedWeaponIndex);
    if (stored >= 0 && stored < WeaponCount) return stored;
    // Outside the catalogue (10 would draw the grenade, which then refuses to be thrown):
    // the first weapon, stored so that the HUD, the store and the statistics copy agree.
    Prefs::setInt(keys::selectedWeaponIndex, 0);
    return 0;
}

bool WeaponInventory::valid(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slots.size()) &&
           slots[static_cast<std::size_t>(slot)] != nullptr;
}

WeaponHandler* WeaponInventory::current() const {
    return valid(currentSlot) ? slots[static_cast<std::size_t>(currentSlot)] : nullptr;
}

void WeaponInventory::InitWeapons() {
    const int grenades = Prefs::getInt(keys::grenade);
    if (grenades > 0 && grenadeHandler) {
        grenadeHandler->maxAmmunition = grenades;
        grenadeHandler->ammunition = grenadeHandler->maxAmmunition;
    }
    // The cast to int comes before the subtraction, so an empty list gives -2 and no pass. Twelve
    // slots give 1 to 10, leaving out the bare hands and the grenade.
    for (int i = 1; i <= static_cast<int>(slots.size()) - 2; ++i) {
        if (Prefs::getInt(keys::weaponUnlockedKey(i - 1)) != 1) continue;
        WeaponHandler* handler = slots[static_cast<std::size_t>(i)];
        if (!handler) continue;
        handler->owned = true;
        handler->ammunition = handler->maxAmmunition;
    }
}

bool WeaponInventory::carriesWeapon() const {
    for (const WeaponHandler* handler : slots)
        if (handler && handler->owned && !handler->unarmed && !handler->isGrenade) return true;
    return false;
}

// Searches from the slot in hand to the last, then wraps round from 0. With slot 3 in hand and
// only 1 and 3 owned, the first pass finds nothing and the second returns 1. With the last slot in
// hand the first pass is skipped.
int WeaponInventory::nextCyclableSlot() const {
    const int last = static_cast<int>(slots.size()) - 1;
    auto eligible = [&](int i) {
        const WeaponHandler* handler = slots[static_cast<std::size_t>(i)];
        return handler && handler->owned && handler->cyclable && i != currentSlot &&
               !(weaponDropPending && i == backupSlot);
    };
    if (currentSlot != last)
        for (int i = currentSlot; i <= last; ++i)
            if (i >= 0 && eligible(i)) return i;
    for (int i = 0; i <= last - 1; ++i)
        if (eligible(i)) return i;
    return -1;
}

void WeaponInventory::_NextWeaponButton() {
    if (AudioManager* audio = AudioManager::find(engine())) audio->ButtonClick();
    const bool allowed = !thirdPersonOrbiting || (weaponDropPending && carriesWeapon());
    if (allowed) {
        const int slot = nextCyclableSlot();
        if (slot >= 0) {
            SwitchWeapon(slot);
            Prefs::setInt(keys::selectedWeaponIndex, slot - 1);
        }
    }
    if (MissionHooks* hooks = MissionHooks::live()) hooks->ToggleFireButtons();
}

void WeaponInventory::_ThrowGrenadeButton() {
    if (AudioManager* audio = AudioManager::find(engine())) audio->ButtonClick();
    if (!player) return;
    player->input.grenadeHeld = true;
    player->input.grenadeThrown = true;
    if (Prefs::getInt(keys::grenade) < 1) {
        if (MissionHooks* hooks = MissionHooks::live()) hooks->ShowAlert(false);
        return;
    }
    if (currentSlot == GrenadeSlot || grenadeDisplayRunning || !player->input.grenadeHeld ||
        grenadePulling || thirdPersonOrbiting)
        return;
    if (WeaponHandler* inHand = current()) inHand->CancelPull();
    // The flag and returnSlot are set before the switch because OffHandThrow overwrites
    // currentSlot. If a switch is under way, currentSlot is already the new choice, so that weapon
    // comes back after the throw.
    offHandThrowActive = true;
    returnSlot = currentSlot;
    SwitchWeapon(GrenadeSlot, true);
    grenadePulling = true;
    grenadeThrown = false;
    player->input.grenadeHeld = false;
    // The grenade is spent at the press, before it leaves the hand: 3 stored becomes 2 here, and
    // the hooks are called once the new count is stored.
    Prefs::setInt(keys::grenade, Prefs::getInt(keys::grenade) - 1);
    if (MissionHooks* hooks = MissionHooks::live()) hooks->UpdateText();
}

void WeaponInventory::SwitchWeapon(int slot, bool offHand) {
    if (!valid(slot)) return;
    if (offHandThrowActive && !offHand) {
        returnSlot = slot;  // the grenade leaves first; this weapon comes back after it
        return;
    }
    // A stopped sequence does not reach the line that clears switchRunning; its replacement sets
    // the flag again and clears it at its own end.
    stopAllSequences();  // a newer choice replaces a switch under way
    if (offHand) {
        startSequence(OffHandThrow());
        return;
    }
    currentSlot = slot;
    startSequence(Switch(slot));
}

void WeaponInventory::show(int slot) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (WeaponHandler* handler = slots[static_cast<std::size_t>(i)])
            handler->object().setActive(i == slot);
    shownSlot = slot;
}

void WeaponInventory::bringUp(int slot) {
    show(slot);
    WeaponHandler* handler = slots[static_cast<std::size_t>(slot)];
    handler->InitializeWeapon(weapons, Prefs::getInt(keys::selectedWeaponIndex));
}

Sequence WeaponInventory::Switch(int slot) {
    switchRunning = true;
    // Lowering takes its time even with nothing in hand, so the weapon always comes up
    // after the caller has stored its choice.
    if (valid(shownSlot)) slots[static_cast<std::size_t>(shownSlot)]->CancelPull();
    co_await wait(LowerTime);
    bringUp(slot);
    co_await wait(RaiseTime);
    switchRunning = false;
}

// Counted from the start, the grenade appears at 0.25 s and leaves at 0.60, the hand empties at
// 0.85, the returning weapon comes up at 1.10 and the sequence ends at 1.35.
Sequence WeaponInventory::OffHandThrow() {
    switchRunning = true;
    grenadeDisplayRunning = true;
    currentSlot = GrenadeSlot;
    co_await wait(LowerTime);
    bringUp(GrenadeSlot);
    co_await wait(PullTime);
    throwGrenade();
    co_await wait(RaiseTime);
    grenadeDisplayRunning = false;
    // From here an ordinary switch is accepted again and replaces the rest of this sequence. No
    // wait lies between this and the reading of returnSlot, so a choice made during the throw
    // still counts.
    offHandThrowActive = false;
    currentSlot = valid(returnSlot) ? returnSlot : UnarmedSlot;
    show(-1);
    co_await wait(LowerTime);
    bringUp(currentSlot);
    co_await wait(RaiseTime);
    switchRunning = false;
}

void WeaponInventory::throwGrenade() {
    grenadePulling = false;
    grenadeThrown = true;
    ++thrown;
    if (!player) return;
    player->input.grenadeThrown = false;
    const glm::vec3 aim = player->forward();
    const glm::vec3 from = player->eyePosition() + aim * 0.5f - glm::vec3(0.0f, 0.15f, 0.0f);
    // Lobbed a little above the sights, so that it carries to mid range.
    const glm::vec3 velocity = glm::normalize(aim + glm::vec3(0.0f, 0.25f, 0.0f)) * ThrowSpeed;
    // For a level aim of length 1 the lifted direction is 1.03 long before it is normalized; at
    // speed 14 that gives about 13.6 forward and 3.4 up, some 14 degrees above the sights.
    ThrownGrenade::spawn(engine(), from, velocity);
}

}  // namespace mg
