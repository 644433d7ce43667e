#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/replay/free_camera.hpp"
#include "app/replay/replay_feed.hpp"
#include "app/replay/replay_file.hpp"
#include "app/replay/singletons_set_aside.hpp"
#include "content/scenes/replay_controls_panel.hpp"
#include "mission/autoplay_referee.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/services/local_banner_ads.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg {

class DesktopSettings;
class StringCatalogue;
class WindowSession;
struct Settings;

// "Watch again": a recorded mission played back in a game of its own beside the running
// one, which waits meanwhile where it was (its results or failure screen). The played-back
// game has a store in memory made from the recording's copy, services that answer as
// the recorded play's did and no sound, so nothing of it reaches the player's store, the
// analytics log or the recordings. The player's own input goes to the controls over it
// alone: play and pause (Space), 0.5x, 1x and 2x, the player's view or the free camera,
// and the way back (the back key too).
class ReplayViewer {
public:
    // What it shares with the running game.
    struct Shared {
        const Settings& settings;
        DesktopSettings& desktop;
        WindowSession* window;  // none headless
        bool houseBanner;       // the running game shows the house banner
        // The running game's texts: the mission played back reads in the player's language.
        StringCatalogue* strings;
    };

    ReplayViewer(const Replay& replay, const Shared& shared);
    ~ReplayViewer();
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

    // One frame of the window, realSeconds long: the controls take the player's input, as
    // many recorded frames run as the speed makes due, and the frame is drawn.
    void step(double realSeconds);
    // The player asked to go back, or to watch from the start (a new viewer).
    bool exitWanted() const { return exiting; }
    bool restartWanted() const { return restarting; }

    // The game played back, and the player's input and its router, for the front end and
    // QA scripts.
    Engine& engine() { return game; }
    Input& input() { return live; }
    UiEventSystem& ui() { return controlsUi; }

private:
    static constexpr int ControlsGroup = 1;

    void playDueFrames(double realSeconds);
    void playFrame(const ReplayFrame& frame);
    void showState();
    void draw();

    SingletonsSetAside aside;  // first in, last out: the running game's come back last
    const Replay& replay;
    WindowSession* window;
    MemoryPreferenceStore store;
    NullAudioBackend audio;
    RecordingAnalytics analytics;
    ScriptedDevice device;
    ScriptedVideoAds ads;
    LocalBannerAds banner;
    Input recorded;
    Input live;
    Engine game;
    UiEventSystem gameUi{game};
    UiEventSystem controlsUi{game, ControlsGroup};
    ReplayFeed feed{recorded, ads, device};
    std::optional<AutoplayReferee> referee;
    ReplayControls controls;
    std::optional<FreeCamera> freeCamera;

    std::size_t next = 0;  // the recorded frame to play next
    double owed = 0.0;     // seconds of recording due and not yet played
    std::uint64_t playedTicks = 0;
    std::uint64_t totalTicks = 0;
    int speed = 1;  // an index of ReplaySpeeds
    bool playing = true;
    bool exiting = false;
    bool restarting = false;
};

}  // namespace mg
