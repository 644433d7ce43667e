#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_pacer.hpp"
#include "app/launch_options.hpp"
#include "app/replay/mission_recorder.hpp"
#include "app/window_session.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/replay_viewing.hpp"
#include "platform/settings/desktop_settings.hpp"
#include "platform/settings/settings.hpp"
#include "platform/text/string_catalogue.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg {

class Analytics;
class AudioBackend;
class NullAudioBackend;
class DataFolderLock;
class PreferenceStore;
class SqlitePreferenceStore;
class RecordingAnalytics;
class Device;
class ScriptedDevice;
class VideoAds;
class ScriptedVideoAds;
class CountingHaptics;
class LocalBannerAds;
class ObservedVideoAds;
class ReplayViewer;

// Everything a running game is made of: the settings, the preference store, the services,
// the engine with the game's scenes, the touch router and, when there is a window, the
// front end. One step is one frame. While the player watches a mission again, a step is a
// frame of the replay viewer's game instead, the running one waiting where it was.
class GameHost final : private ReplayViewing {
public:
    // Under a QA script the services are the scriptable ones (recorded sounds, no ads,
    // no links opened) and frames have a fixed length.
    GameHost(const LaunchOptions& options, bool scripted);
    ~GameHost() override;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Queues the first scene; nothing runs until the first step.
    void start();
    // One frame of realSeconds: window events, touch routing, the engine frame, drawing.
    void step(double realSeconds);
    // A step that also writes the drawn frame as PNG; false when it could not.
    bool stepAndCapture(double realSeconds, const std::filesystem::path& png);
    // The window was closed or the game asked to quit.
    bool quitRequested() const;
    // Plays until quit or until --frames; returns the exit code.
    int play();
    // Ends the run: the window reports what it measured, and the store is brought up to
    // date on disk and closed. With the analytics file, whose every line is written as it
    // comes, that is all a run keeps. The destructor does it if nothing did before.
    void finish();

    // The game the steps run (the replay viewer's while it is up), the player's input and
    // its touch router.
    Engine& engine();
    Input& input();
    UiEventSystem& ui();
    PreferenceStore& store() { return *preferences; }
    // The store on disk, for QA switches that model its faults.
    SqlitePreferenceStore& diskStore() { return *sqliteStore; }
    const Settings& settings() const { return gameSettings; }
    const LaunchOptions& options() const { return launch; }
    WindowSession* frontend() { return window.get(); }
    // Only under a QA script.
    NullAudioBackend* recordedAudio() { return scriptedAudio; }
    RecordingAnalytics& analytics() { return *analyticsLog; }
    ScriptedDevice* scriptedDevice() { return scriptDevice; }
    ScriptedVideoAds* scriptedVideoAds() { return scriptVideoAds; }
    // The pulses asked for where nothing vibrates (headless, scripts, replays); null when
    // the window's device vibrates.
    const CountingHaptics* countedHaptics() const { return countingHaptics.get(); }
    LocalBannerAds& localBannerAds() { return *bannerAds; }
    // Frames the window has shown (a frame held while a still screen waits is not one).
    long framesShown() const { return shownFrames; }
    // What a QA script changes on a widget directly, outside the input, is shown next frame.
    void wakeScreen() { screenWoken = true; }
    // Recording the missions (plain play, or --record), else none.
    const MissionRecorder* missionRecorder() const { return recorder ? &*recorder : nullptr; }
    // Records the missions from here on as plain play does, into the data folder (QA:
    // "record on", for watching a scripted mission again).
    void recordMissions();
    bool watchingReplay() const { return viewer != nullptr; }

private:
    // While the window is in the background, as a phone treats an app it sends there: no
    // frame runs, every sound holds, and the store is brought up to date on disk. Returns
    // once the window is back or the game is closing.
    void waitInBackground();
    // Before a frame in a window: sleeps through the background, and under a still screen
    // until the next input; last is then the time it woke. False when the game is closing.
    bool waitForSomethingToShow(std::chrono::steady_clock::time_point& last);
    // Keeps the window and the desktop settings in step: a fullscreen switch by key is
    // kept, a frame cap chosen in the settings reaches the window.
    void followDesktopSettings();
    // A still screen is up and already shown, and nothing would change it but an input:
    // the next frame need draw nothing.
    bool stillScreenShown() const;
    MissionRecorder::Game recordedGame();
    // The window, with the settings' and the command line's choices, drawing each frame.
    void openWindow();
    // What enters the game reaches the recording: every input, the video service's answers.
    void attachRecorder();
    bool canWatchMission() const override;
    void watchMission() override;
    void openViewer();
    void startViewer();
    void closeViewer();
    bool stepViewer(double realSeconds, const std::filesystem::path& png);
    // The store (on disk, or a replay's in memory), the analytics log and the recorder.
    // The keys of a mission from the player's controls file, its mistakes told on stderr.
    void loadKeyBindings(const std::filesystem::path& file);
    void openStore(const std::filesystem::path& dataPath, bool scripted, bool replaying);

    LaunchOptions launch;
    std::filesystem::path assets;
    Settings gameSettings;
    // Held until the store has closed: this run is the data folder's only writer.
    std::unique_ptr<DataFolderLock> folderLock;
    DesktopSettings desktopSettings;
    int appliedFrameCap = -1;
    FramePacer pacer{launch.maxFps};  // the window's frames, in the cap's
    std::string appliedQuality;       // the window's quality preset
    std::unique_ptr<PreferenceStore> preferences;
    StringCatalogue strings;
    SqlitePreferenceStore* sqliteStore = nullptr;  // the same store as preferences
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<Analytics> analyticsFile;
    std::unique_ptr<RecordingAnalytics> analyticsLog;
    std::unique_ptr<Device> device;
    std::unique_ptr<VideoAds> videoAds;
    std::unique_ptr<ObservedVideoAds> observedAds;  // in front of videoAds while recording
    std::unique_ptr<LocalBannerAds> bannerAds;
    NullAudioBackend* scriptedAudio = nullptr;
    ScriptedDevice* scriptDevice = nullptr;
    ScriptedVideoAds* scriptVideoAds = nullptr;
    std::unique_ptr<CountingHaptics> countingHaptics;
    Input touchInput;
    Engine gameEngine;
    UiEventSystem uiEvents{gameEngine};
    std::unique_ptr<WindowSession> window;
    bool windowClosed = false;
    bool holdingFrame = false;     // this frame draws and presents nothing
    bool stillFrameShown = false;  // the last frame shown shows a still screen
    bool screenWoken = false;
    long shownFrames = 0;
    std::optional<MissionRecorder> recorder;
    std::filesystem::path dataFolder;  // none for a replay
    bool viewerWanted = false;
    std::optional<Replay> watched;
    // Last, so that it goes first: the running game's singletons come back with it.
    std::unique_ptr<ReplayViewer> viewer;
};

}  // namespace mg
