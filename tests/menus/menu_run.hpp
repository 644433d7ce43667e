#pragma once
#include <string>
#include <string_view>

#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/settings/settings.hpp"
#include "player_data/save_state.hpp"

namespace mg {

class LevelSelection;
class MainMenuManager;

// The game's scenes on a memory store with recorded sounds, analytics and links, as the
// application wires them, and an input the test feeds. Each run starts with the process's
// scene-flow flags clear. A test sets the stored values it needs, then starts "MainMenu".
class MenuRun {
public:
    static constexpr double Frame = 1.0 / 60.0;

    MenuRun();
    ~MenuRun();
    MenuRun(const MenuRun&) = delete;
    MenuRun& operator=(const MenuRun&) = delete;

    // Stores record under "save" as the game would, for the next scene to load.
    void storeRecord(const SaveState& record);
    SaveState storedRecord() const;
    // Loads "MainMenu" and runs until its objects have started.
    void start();
    // One frame with the input as the test left it, then the input's frame ends.
    void frame();
    void runFor(double seconds);
    void press(std::string_view buttonPath);
    // A finger that lands on the screen at pixel x (of the default screen) and lifts.
    void tapScreenAt(float x);

    long playsOf(std::string_view clip) const;
    long eventsNamed(std::string_view name) const;
    SceneObject& find(std::string_view path) const;  // inactive objects too; fails when absent
    bool activeInScene(std::string_view path) const { return find(path).activeInScene(); }
    MainMenuManager& menu() const;
    LevelSelection& levels() const;

    MemoryPreferenceStore store;
    NullAudioBackend audio;
    RecordingAnalytics analytics;
    ScriptedDevice device{"com.marrowgate.test", "Marrowgate"};
    Input input;
    Settings settings;
    Engine engine;
};

}  // namespace mg
