/*
 * Moves one record between memory and the preference store. Creation claims Instance and then
 * loads; Save checks the settings, serializes, encrypts and writes, while Load runs the reverse
 * path. A failure in either decrypting or parsing ends in defaults that are saved at once.
 */
#include "player_data/save_manager.hpp"

#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/helper.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/setting_checks.hpp"
#include "player_data/unreadable_saves.hpp"

namespace mg {

namespace {

unsigned weaponBit(int index) {
    // The mask keeps the shift below 32, so index 33 wraps to bit 1, the value 2.
    return 1u << (static_cast<unsigned>(index) & 31u);
}

std::optional<SaveState> readRecord(std::string_view stored) {
    const auto xml = Helper::Decrypt(stored);
    if (!xml) return std::nullopt;
    return Helper::Deserialize<SaveState>(*xml);
}

}  // namespace

SaveManager::~SaveManager() {
    // An engine torn down as a whole frees its objects without onDestroy.
    retire();
}

void SaveManager::onCreate() {
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    engine().keepAcrossScenes(object());
    Load();
}

void SaveManager::onDestroy() {
    retire();
}

void SaveManager::retire() {
    // A duplicate that destroys itself also gets here, so the comparison keeps it from clearing
    // the live manager's pointer.
    if (Instance == this) Instance = nullptr;
}

void SaveManager::Save() {
    replaceUncheckedSettings(state);
    Prefs::setText(keys::save, cipher.encrypt(Helper::Serialize(state)));
}

void SaveManager::Load() {
    if (Prefs::hasKey(keys::save)) {
        const std::string stored = Prefs::getText(keys::save);
        if (auto record = readRecord(stored)) {
            state = *record;
            replaceUncheckedSettings(state);
            return;
        }
        // Must come before the Save() below, which overwrites the same key with the default
        // record.
        UnreadableSaves::keep(stored);
    }
    state = SaveState{};
    Save();
}

void SaveManager::ResetSave() {
    Prefs::deleteKey(keys::save);
}

void SaveManager::UnlockWeapon(int index) {
    state.weaponUnlocked =
        static_cast<int>(static_cast<unsigned>(state.weaponUnlocked) | weaponBit(index));
}

bool SaveManager::isWeaponUnlocked(int index) const {
    return (static_cast<unsigned>(state.weaponUnlocked) & weaponBit(index)) != 0;
}

}  // namespace mg
