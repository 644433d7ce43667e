/*
 * Supplies the reference values that the save tests share: the pass phrase, read from the settings
 * file in the source tree, and the expected XML of a default record.
 */
#include "player_data/save_fixture.hpp"

#include <sstream>

#include "platform/settings/settings_loader.hpp"

namespace mg {

std::string shippedPassPhrase() {
    // What loadSettings writes to this stream is dropped, so a caller that depends on the phrase
    // has to check that it is not empty.
    std::ostringstream ignored;
    const auto shipped = std::filesystem::path(MG_SOURCE_DIR) / "assets" / "settings.toml";
    return loadSettings(shipped, nullptr, ignored).hash;
}

// Spelled out and not built with Serialize, so that a changed default, field order or indent shows
// up as a difference.
const std::string DefaultRecordXml =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <loadFirstTime>0</loadFirstTime>\n"
    "  <cash>0</cash>\n"
    "  <soundFxVolume>0.75</soundFxVolume>\n"
    "  <backgroundVolume>0.5</backgroundVolume>\n"
    "  <autoShoot>1</autoShoot>\n"
    "  <controlSensitivity>2</controlSensitivity>\n"
    "  <weaponUnlocked>0</weaponUnlocked>\n"
    "  <weaponEquipped>0</weaponEquipped>\n"
    "  <selectedWeaponIndex>0</selectedWeaponIndex>\n"
    "  <nextButtonPressed>0</nextButtonPressed>\n"
    "  <isRated>0</isRated>\n"
    "  <medicKit>0</medicKit>\n"
    "  <grenade>0</grenade>\n"
    "  <invulnerable>0</invulnerable>\n"
    "  <count>0</count>\n"
    "  <sprintSpeed>7.5</sprintSpeed>\n"
    "</SaveState>\n";

}  // namespace mg
