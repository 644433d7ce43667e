#pragma once
#include <array>
#include <string_view>

// The game's sounds by clip name: each is assets/sounds/<name>.wav, made by
// tools/generate_sounds.sh. Scenes and components refer to a sound only through these.
namespace mg::sounds {

// Interface sounds and voice lines of the audio manager.
inline constexpr std::string_view buttonClick = "button_click";
inline constexpr std::string_view backButtonClick = "back_button_click";
inline constexpr std::string_view loadoutButtonClick = "loadout_button_click";
inline constexpr std::string_view storeButtonClick = "store_button_click";
inline constexpr std::string_view levelSelectButtonClick = "level_select_button_click";
inline constexpr std::string_view playButtonClick = "play_button_click";
inline constexpr std::string_view settingButtonClick = "setting_button_click";
inline constexpr std::string_view letsGo = "lets_go";
inline constexpr std::string_view whatsYourName = "whats_your_name";
inline constexpr std::string_view thankYou = "thank_you";
inline constexpr std::string_view welcomeBack = "welcome_back";
inline constexpr std::string_view youreWelcome = "youre_welcome";

// The mission's own clips, played once on the audio manager's effects source.
inline constexpr std::string_view getReady = "get_ready";
inline constexpr std::string_view adrenalineReminder = "adrenaline_reminder";
inline constexpr std::string_view headshot = "headshot";
inline constexpr std::string_view gameOver = "game_over";

// The HUD's combat sounds: the trigger of a weapon with nothing left to load, and the
// heartbeat of low health.
inline constexpr std::string_view emptyClick = "empty_click";
inline constexpr std::string_view heartbeat = "heartbeat";

// The results screen: coins poured into the piggy bank, and the level-up panel's medal and
// its old and new level.
inline constexpr std::string_view feedChuching = "feed_chuching";
inline constexpr std::string_view levelUpMedal = "level_up_medal";
inline constexpr std::string_view levelUpPrevious = "level_up_previous";
inline constexpr std::string_view levelUpNext = "level_up_next";

// Music loops for the audio manager's music source.
inline constexpr std::string_view musicMainMenu = "music_main_menu";
inline constexpr std::string_view musicLevelSelection = "music_level_selection";
inline constexpr std::string_view musicMission = "music_mission";
// From the kill that leaves two enemies or fewer until the mission is won.
inline constexpr std::string_view musicMissionClosing = "music_mission_closing";
inline constexpr std::string_view musicVictory = "music_victory";

// Every sound above: the asset folder holds one file for each.
inline constexpr std::array all = {
    buttonClick,
    backButtonClick,
    loadoutButtonClick,
    storeButtonClick,
    levelSelectButtonClick,
    playButtonClick,
    settingButtonClick,
    letsGo,
    whatsYourName,
    thankYou,
    welcomeBack,
    youreWelcome,
    getReady,
    adrenalineReminder,
    headshot,
    gameOver,
    emptyClick,
    heartbeat,
    feedChuching,
    levelUpMedal,
    levelUpPrevious,
    levelUpNext,
    musicMainMenu,
    musicLevelSelection,
    musicMission,
    musicMissionClosing,
    musicVictory,
};

}  // namespace mg::sounds
