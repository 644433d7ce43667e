#pragma once
#include <string>
#include <string_view>

#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/services/recording_analytics.hpp"
#include "player_data/save_state.hpp"

namespace mg {

class FirstPersonPlayer;
class GameManager;

// The game's scenes on a memory store with recorded sounds and analytics, as the
// application wires them. A test sets the stored values it needs, then starts "Game".
class MissionRun {
public:
    static constexpr double Frame = 1.0 / 60.0;

    MissionRun();
    ~MissionRun();
    MissionRun(const MissionRun&) = delete;
    MissionRun& operator=(const MissionRun&) = delete;

    // Stores record under "save" as the game would, for the next scene to load.
    void storeRecord(const SaveState& record);
    // Owns weapon index and has it selected.
    void selectWeapon(int index);
    // Loads "Game" and runs until its objects have started.
    void startGame();
    void runFor(double seconds);
    // Frames of one physics step of game time each (at time scale 1).
    void physicsSteps(int count);
    // How many times clip was asked to play.
    long playsOf(std::string_view clip) const;
    void press(std::string_view buttonPath);

    SceneObject& find(std::string_view path) const;  // inactive objects too; fails when absent
    GameManager& game() const;
    FirstPersonPlayer& player() const;
    bool activeInScene(std::string_view path) const { return find(path).activeInScene(); }

    MemoryPreferenceStore store;
    NullAudioBackend audio;
    RecordingAnalytics analytics;
    Engine engine;
};

}  // namespace mg
