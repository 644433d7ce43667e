/*
 * Plays the game's scenes for the mission tests in frames of fixed length. Construction points the
 * global preferences and the engine's services at this object's own members. Values a scene reads
 * while loading must be stored before startGame, and the lookups by reference throw when nothing
 * is there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/scenes/scenes.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "player_data/helper.hpp"

namespace mg {

MissionRun::MissionRun() {
    Helper::hash = "mission tests";
    Prefs::bind(&store);
    // The switch is global and some tests turn it off, so each run turns it on again.
    EnemyAi::setGlobalEnabled(true);
    engine.services().audio = &audio;
    engine.services().analytics = &analytics;
    registerScenes(engine);
}

MissionRun::~MissionRun() {
    // This runs before the members are destroyed, so the global preferences let go of store while
    // it still exists.
    Prefs::bind(nullptr);
}

void MissionRun::storeRecord(const SaveState& record) {
    store.setText("save", Helper::Encrypt(Helper::Serialize(record)));
}

// Unlocks add up and the last call selects: 0 then 7 leaves both owned and 7 selected.
void MissionRun::selectWeapon(int index) {
    store.setInt("weaponUnlocked-" + std::to_string(index), 1);
    store.setInt("selectedWeaponIndex", index);
}

void MissionRun::startGame() {
    engine.loadScene("Game");
    engine.frame(Frame);
}

void MissionRun::runFor(double seconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.1 s gives 6.
    const int frames = static_cast<int>(std::lround(seconds / Frame));
    for (int i = 0; i < frames; ++i) engine.frame(Frame);
}

void MissionRun::physicsSteps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(Clock::PhysicsStep);
}

long MissionRun::playsOf(std::string_view clip) const {
    return std::count_if(audio.plays().begin(), audio.plays().end(),
                         [&](const NullAudioBackend::Play& p) { return p.clip == clip; });
}

void MissionRun::press(std::string_view buttonPath) {
    Button* button = find(buttonPath).get<Button>();
    // A failure here leaves only press; the calling test goes on.
    ASSERT_NE(button, nullptr) << buttonPath;
    EXPECT_TRUE(button->press()) << buttonPath;
}

SceneObject& MissionRun::find(std::string_view path) const {
    SceneObject* found = engine.findPath(path, true);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

GameManager& MissionRun::game() const {
    if (!GameManager::Instance) throw std::runtime_error("no live mission");
    return *GameManager::Instance;
}

FirstPersonPlayer& MissionRun::player() const {
    FirstPersonPlayer* found = FirstPersonPlayer::find(engine);
    if (!found) throw std::runtime_error("no player");
    return *found;
}

}  // namespace mg
