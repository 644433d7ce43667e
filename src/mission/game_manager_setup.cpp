/*
 * Sets up a mission: makes one GameManager the live one, picks the layout, and prepares the
 * player, settings, HUD and timer. onCreate must settle levelIndex first, because the enemy count,
 * the countdown and the layout's object all depend on it. onStart does the rest for the live
 * manager alone. Whichever way the object goes, retire withdraws it from Instance and from the
 * mission hooks.
 */
#include <cstddef>

#include <glm/glm.hpp>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/analytics.hpp"
#include "platform/ui/slider.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

// Enemies per layout, layout 1 first.
constexpr int LayoutEnemies[GameManager::LayoutCount] = {
    2,  5, 6, 6, 5, 7, 5,  4, 3,  4,  5,  7,  6,  8,  5,
    10, 3, 5, 9, 6, 8, 10, 8, 10, 10, 10, 15, 13, 16, 20,
};

}  // namespace

int GameManager::enemiesInLayout(int layout) {
    // Layouts count from 1 and the table from 0, so layout 3 reads entry 2, which is 6 enemies. A
    // number outside the table gives 0.
    if (layout < 1 || layout > LayoutCount) return 0;
    return LayoutEnemies[layout - 1];
}

void GameManager::onCreate() {
    if (Instance && Instance != this) {
        engine().destroy(object());
    } else {
        Instance = this;
        MissionHooks::setLive(this);
    }

    const int currentLevel = Prefs::getInt(keys::currentLevel);
    // Up to LayoutCount the level number is itself the layout; a higher level uses the layout
    // number stored separately for it.
    levelIndex = currentLevel <= LayoutCount ? currentLevel : Prefs::getInt(keys::levelIndex);
    // A level of 0 (never chosen) or a layout the scene does not hold has no layout of its
    // own; the first one is always there.
    const int layouts = levels.empty() ? LayoutCount : static_cast<int>(levels.size());
    if (levelIndex < 1 || levelIndex > layouts) levelIndex = 1;

    EnableCurrentLevel();
    // CalculateScore subtracts this from the clock to get the minutes played.
    startPlayTime = static_cast<float>(engine().clock().gameTime());
}

GameManager::~GameManager() {
    // An engine torn down with its scene destroys objects without their onDestroy.
    retire();
}

void GameManager::onDestroy() {
    retire();
}

void GameManager::retire() {
    // Makes a second call harmless, as onDestroy and the destructor may both come here, and keeps
    // a duplicate from clearing the live manager.
    if (Instance != this) return;
    Instance = nullptr;
    if (MissionHooks::live() == this) MissionHooks::setLive(nullptr);
}

void GameManager::EnableCurrentLevel() {
    if (levels.empty()) return;
    // onCreate has kept levelIndex between 1 and the number of layouts, so the index is in range.
    levels[static_cast<std::size_t>(levelIndex - 1)]->setActive(true);
}

void GameManager::SetTotalEnemies() {
    // A scene may hold more layouts than the table; for those totalEnemies keeps the value it
    // already had.
    if (levelIndex >= 1 && levelIndex <= LayoutCount) totalEnemies = enemiesInLayout(levelIndex);
}

void GameManager::onStart() {
    // A second controller is on its way out and takes no part in the mission.
    if (Instance != this) return;
    // Comes before UpdateText, which prints the total beside the kill count.
    SetTotalEnemies();
    placePlayer();
    applySettings();
    ToggleFireButtons();
    UpdateText();
    InitializeTime();
    if (Analytics* analytics = services().analytics)
        analytics->customEvent("LevelStart", {{"V119", Prefs::getInt(keys::currentLevel)}});
    playEffect(getReady);
}

void GameManager::placePlayer() {
    // The position comes from the tagged object and the view direction from the spawn point below.
    // Both results are used without a null check, so the scene must contain both objects.
    const glm::vec3 start = engine().findWithTag(tags::playerPosition)->worldPosition();
    // The movement control and the transform get the same point, so the two agree on where the
    // player begins.
    fpsPlayer->movement->startingPosition = start;
    fpsPlayer->object().transform.position = start;

    const SceneObject& spawn = *engine().find("PlayerSpawnPoint");
    const glm::vec2 angles = LookControl::anglesOf(spawn.transform.rotation);
    fpsCamera->horizontalAngle = angles.x;
    fpsCamera->verticalAngle = angles.y;
}

void GameManager::applySettings() {
    const SaveState& state = SaveManager::Instance->state;
    AudioManager* audio = audioManager();
    audio->ChangeBackgroundVolume(state.backgroundVolume);
    audio->ChangeSoundFxVolume(state.soundFxVolume);

    soundFxSlider->setValue(state.soundFxVolume);
    backgroundMusicSlider->setValue(state.backgroundVolume);
    controlSenstivitySlider->setValue(state.controlSensitivity);
    sprintSpeedSlider->setValue(state.sprintSpeed);

    // The camera and the movement control are given the stored values directly, so they do not
    // depend on what the sliders do with theirs.
    fpsCamera->sensitivity = state.controlSensitivity;
    fpsPlayer->movement->sprintSpeed = state.sprintSpeed;
}

// Looked up on each call instead of being kept, so no pointer outlives the audio manager.
AudioManager* GameManager::audioManager() const {
    return AudioManager::find(engine());
}

}  // namespace mg
