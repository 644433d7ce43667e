#pragma once
#include <string>
#include <string_view>

namespace mg::keys {

// Every preference key the game uses, defined once; each constant is its key's name in
// lower camel case. Flags are integers that count as set only when exactly 1; an absent key
// reads as 0, 0.0 or the empty text.

// --- levels and progress
// Family: "levelUnlocked-" + level index (from 0); 1 when that level can be played.
inline constexpr std::string_view levelUnlockedPrefix = "levelUnlocked-";
inline constexpr std::string_view currentLevel = "currentLevel";  // level number, from 1
inline constexpr std::string_view nextLevel = "nextLevel";        // furthest unlocked level
inline constexpr std::string_view levelIndex = "LevelIndex";      // layout of a level above 30

// --- weapons (index 0 to 9)
inline constexpr std::string_view weaponUnlockedPrefix = "weaponUnlocked-";  // 1: owned
inline constexpr std::string_view weaponEquippedPrefix = "weaponEquipped-";  // 1: equipped
inline constexpr std::string_view selectedWeaponIndex = "selectedWeaponIndex";
inline constexpr std::string_view weaponName = "WeaponName";  // text: the equipped weapon

// --- balances and gadgets
inline constexpr std::string_view gold = "gold";
inline constexpr std::string_view secretPoints = "secretPoints";
inline constexpr std::string_view injection = "Injection";
inline constexpr std::string_view grenade = "Grenade";

// --- player level
inline constexpr std::string_view experience = "Experience";  // absent: no level yet
inline constexpr std::string_view lastLevel = "LastLevel";
inline constexpr std::string_view previousLevel = "PreviousLevel";
inline constexpr std::string_view currentExp = "CurrentExp";
inline constexpr std::string_view next = "Next";
inline constexpr std::string_view val = "Val";  // float: fill of the experience bar

// --- piggy bank
inline constexpr std::string_view bankedGold = "BankedGold";
inline constexpr std::string_view bankedSP = "BankedSP";  // absent: never stored

// --- mission statistics
inline constexpr std::string_view death = "Death";

// --- menus and one-time flags
inline constexpr std::string_view login = "Login";
inline constexpr std::string_view name = "Name";  // text; its presence matters
inline constexpr std::string_view mmPopupCount = "MMPopupCount";
inline constexpr std::string_view isRated = "ISRATED";
inline constexpr std::string_view mainMenuPlay = "MainMenuPlay";
inline constexpr std::string_view levelSelectionPlay = "LevelSelectionPlay";
inline constexpr std::string_view resources = "Resources";  // the one-time copy has run
// Text: the language the player chose for the texts, "zh" or "en"; absent until they choose.
inline constexpr std::string_view language = "Language";
// Text: the player's arrangement of the mission's buttons (content/hud/hud_arrangement.hpp)
inline constexpr std::string_view hudLayout = "HudLayout";

// --- save record
inline constexpr std::string_view save = "save";  // text: the encrypted record as Base64
// Texts: each "save" that could not be read, kept aside before a default record replaced
// it, so that the player's data is never lost to a damaged value or a changed pass phrase.
// The first copy is "save.unreadable", the later ones "save.unreadable-2" and on, in the
// order they were kept (see unreadable_saves.hpp).
inline constexpr std::string_view saveUnreadable = "save.unreadable";
inline constexpr std::string_view saveUnreadablePrefix = "save.unreadable-";

// A family key: the prefix followed by the index in decimal ("levelUnlocked-12").
inline std::string familyKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}
inline std::string levelUnlockedKey(int level) {
    return familyKey(levelUnlockedPrefix, level);
}
inline std::string weaponUnlockedKey(int weaponIndex) {
    return familyKey(weaponUnlockedPrefix, weaponIndex);
}
inline std::string weaponEquippedKey(int weaponIndex) {
    return familyKey(weaponEquippedPrefix, weaponIndex);
}

}  // namespace mg::keys
