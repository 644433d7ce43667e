#pragma once
#include <vector>

#include "platform/engine/component.hpp"
#include "player_data/weapon.hpp"

namespace mg {

class FirstPersonPlayer;
class WeaponHandler;

// The player's weapons: one handler per slot (bare hands, the ten catalogue weapons with
// weapon index = slot - 1, and the grenade last), the slot in hand, the weapon switch, and
// the grenade throw with the off hand. It takes ownership and the statistics of every
// weapon from the game's data when a mission starts and whenever a weapon is drawn.
class WeaponInventory : public Component {
public:
    static constexpr int UnarmedSlot = 0;
    static constexpr int WeaponCount = mg::WeaponCount;
    static constexpr int GrenadeSlot = 11;
    static constexpr int SlotCount = 12;
    static constexpr double LowerTime = 0.25;  // putting a weapon away
    static constexpr double RaiseTime = 0.25;  // bringing one up
    static constexpr double PullTime = 0.35;   // the grenade's pin, before it leaves the hand
    static constexpr float ThrowSpeed = 14.0f;

    std::vector<WeaponHandler*> slots;  // SlotCount handlers, in slot order
    int currentSlot = UnarmedSlot;
    WeaponHandler* grenadeHandler = nullptr;
    FirstPersonPlayer* player = nullptr;
    std::vector<Weapon> weapons;  // the catalogue, in weapon-index order

    // Package states that the hooks consult; nothing in the game sets the first two.
    bool thirdPersonOrbiting = false;
    bool weaponDropPending = false;
    int backupSlot = UnarmedSlot;
    bool offHandThrowActive = false;
    int returnSlot = UnarmedSlot;
    bool grenadePulling = false;
    bool grenadeThrown = false;
    bool grenadeDisplayRunning = false;

    // Ownership of the unlocked weapons and the grenade count, from the stored data.
    void InitWeapons();
    // The HUD's next-weapon button: draws the next owned weapon and stores the choice.
    void _NextWeaponButton();
    // The HUD's grenade button: throws one with the off hand and spends it.
    void _ThrowGrenadeButton();
    // The weapon switch: lowers the weapon in hand, then brings up the one in slot. With
    // offHand, the grenade is thrown and the weapon in returnSlot comes back.
    void SwitchWeapon(int slot, bool offHand = false);

    bool switching() const { return switchRunning; }
    WeaponHandler* current() const;
    // The slot the next-weapon button would choose, or -1.
    int nextCyclableSlot() const;
    // Grenades thrown since the mission started.
    int grenadesThrown() const { return thrown; }

protected:
    void onStart() override;

private:
    // The stored "selectedWeaponIndex", set to 0 first when it names no catalogue weapon.
    static int storedWeaponIndex();
    Sequence Switch(int slot);
    Sequence OffHandThrow();
    // Shows the handler of slot (none for -1) and hides every other.
    void show(int slot);
    // The weapon in slot comes up: shown, with the statistics of the selected record.
    void bringUp(int slot);
    void throwGrenade();
    bool carriesWeapon() const;
    bool valid(int slot) const;

    bool switchRunning = false;
    int shownSlot = -1;  // whose object is active, -1 while none is
    int thrown = 0;
};

}  // namespace mg
