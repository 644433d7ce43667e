#include "flow/preloader.hpp"

#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/device.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/weapon.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

// Only a carried value of 2 or more replaces the stored one.
void copyCount(std::string_view key, int carried) {
    // A carried 1 or 0 writes nothing, so the key keeps whatever it had.
    if (carried >= 2) Prefs::setInt(key, carried);
}

}  // namespace

void Preloader::onStart() {
    if (Device* device = services().device) device->startBusyIndicator(BusyStyle::LargeInverted);
    startSequence(LoadMainMenu());
}

Sequence Preloader::LoadMainMenu() {
    // The save manager sits in the boot scene and is live before any start runs.
    const SaveState& record = SaveManager::Instance->state;
    const bool firstRun = PrepareStore(record);
    co_await wait(BootSeconds);
    stopBusyIndicator();
    // Raised before the load is requested, so the menu can already read it.
    if (!firstRun) fromPreloader = true;
    engine().loadScene(scenes::mainMenu);
}

bool Preloader::PrepareStore(const SaveState& record) {
    const bool firstRun = record.loadFirstTime == 0;
    if (firstRun)
        writeFirstRunValues();
    else if (Prefs::getInt(keys::resources) != 1)
        copyFromRecord(record);
    return firstRun;
}

void Preloader::writeFirstRunValues() {
    const Prefs::WriteGroup firstRun;
    Prefs::setInt(keys::levelUnlockedKey(0), 1);
    Prefs::setInt(keys::currentLevel, 1);
    Prefs::setInt(keys::nextLevel, 1);
    Prefs::setInt(keys::weaponUnlockedKey(0), 1);
    Prefs::setInt(keys::weaponEquippedKey(0), 1);
    Prefs::setText(keys::weaponName, "枪1");
}

// "Resources" lands with the balances it stands for, or neither does: a copy marked done
// and lost half-way would never run again.
void Preloader::copyFromRecord(const SaveState& record) {
    const Prefs::WriteGroup copy;
    Prefs::setInt(keys::resources, 1);
    copyCount(keys::gold, record.cash);
    copyCount(keys::injection, record.medicKit);
    copyCount(keys::grenade, record.grenade);
    // Bits above the catalogue mean nothing.
    const auto owned = static_cast<unsigned>(record.weaponUnlocked);
    for (int i = 0; i < WeaponCount; ++i)
        if ((owned >> i) & 1u) Prefs::setInt(keys::weaponUnlockedKey(i), 1);
}

void Preloader::stopBusyIndicator() {
    if (Device* device = services().device) device->stopBusyIndicator();
}

}  // namespace mg
