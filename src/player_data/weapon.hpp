#pragma once
#include <cstdint>
#include <string>

namespace mg {

// The catalogue's ten weapons are known everywhere by their index: 0 to 5 are assault
// weapons sold for gold, 6 to 9 sniper weapons sold for SP.
inline constexpr int WeaponCount = 10;
inline constexpr int FirstSniperWeapon = 6;
// The sniper rifles look through a scope when aimed, never fire by themselves and keep the
// fire buttons on screen under auto-shoot.
inline constexpr bool isSniperRifle(int weaponIndex) {
    return weaponIndex >= FirstSniperWeapon;
}
inline constexpr bool isSoldForGold(int weaponIndex) {
    return !isSniperRifle(weaponIndex);
}

// One weapon of the catalogue: what the store shows and sells, and the statistics a
// mission copies into the first-person weapon. The "Dummy" figures and the accuracy are
// for the store's display only; the mission reads the real zoom and fire rate instead.
struct Weapon {
    std::string _name;           // display name, written to "WeaponName" on equip
    std::int32_t _goldPrice;     // 0 for a weapon sold for SP
    std::int32_t _spPrice;       // 0 for a weapon sold for gold
    float _baseDamage;           // hit points per hit; a mission truncates it
    float _baseReloadTime;       // seconds
    float _baseMaxZoom;          // field of view in degrees while aiming
    float _baseDummyMaxZoom;     // zoom figure shown in the store, 0 to 100
    float _baseMagzineSize;      // rounds per magazine; a mission truncates it
    float _baseNumberOfMagzine;  // magazines carried; a mission truncates it
    float _baseFireRate;         // seconds between shots
    float _baseDummyFireRate;    // fire-rate figure shown in the store, 0 to 100
    float _baseRange;            // metres
    float _baseAccuracy;         // accuracy figure shown in the store, 0 to 100
    float _baseMaxSpread;        // widest shot spread, in degrees
    float _baseKickUp;           // upward recoil per shot, in degrees
    float _baseKickSide;         // sideways recoil per shot, in degrees
    float _baseClimbSide;        // sideways view climb per shot, in degrees
    bool _baseViewClimbOff;      // copied unchanged into the switch that turns view climb on
    bool _purchased;             // carried in the record; ownership is a preference key
    bool _equipped;              // carried in the record; equipping is a preference key
};

}  // namespace mg
