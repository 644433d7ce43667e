#pragma once
#include <array>

#include "player_data/record_field.hpp"

namespace mg {

// The save record: the player's settings and a few scene-flow flags, kept in memory by the
// SaveManager and stored encrypted under "save". Progress, balances and inventory are
// preference keys of their own. The field order is the order of the stored elements.
struct SaveState {
    int loadFirstTime = 0;  // 1 once a level has been completed
    int cash = 0;           // gold carried by an old record, copied once at boot
    float soundFxVolume = 0.75f;
    float backgroundVolume = 0.5f;
    int autoShoot = 1;  // flag: automatic fire for weapons 0 to 5
    float controlSensitivity = 2.0f;
    int weaponUnlocked = 0;  // bit i: weapon i, copied once at boot
    int weaponEquipped = 0;
    int selectedWeaponIndex = 0;
    int nextButtonPressed = 0;  // flag: the main menu opens on level selection
    int isRated = 0;
    int medicKit = 0;  // injections carried by an old record, copied once at boot
    int grenade = 0;   // grenades carried by an old record, copied once at boot
    int invulnerable = 0;
    int count = 0;
    float sprintSpeed = 7.5f;

    bool operator==(const SaveState&) const = default;

    static constexpr const char* xmlName = "SaveState";
    static constexpr std::array<RecordField<SaveState>, 16> fields() {
        return {{
            {"loadFirstTime", &SaveState::loadFirstTime},
            {"cash", &SaveState::cash},
            {"soundFxVolume", &SaveState::soundFxVolume},
            {"backgroundVolume", &SaveState::backgroundVolume},
            {"autoShoot", &SaveState::autoShoot},
            {"controlSensitivity", &SaveState::controlSensitivity},
            {"weaponUnlocked", &SaveState::weaponUnlocked},
            {"weaponEquipped", &SaveState::weaponEquipped},
            {"selectedWeaponIndex", &SaveState::selectedWeaponIndex},
            {"nextButtonPressed", &SaveState::nextButtonPressed},
            {"isRated", &SaveState::isRated},
            {"medicKit", &SaveState::medicKit},
            {"grenade", &SaveState::grenade},
            {"invulnerable", &SaveState::invulnerable},
            {"count", &SaveState::count},
            {"sprintSpeed", &SaveState::sprintSpeed},
        }};
    }
};

}  // namespace mg
