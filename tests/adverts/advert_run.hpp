#pragma once
#include <string>
#include <string_view>

#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "platform/settings/settings.hpp"

namespace mg {

class GameManager;
class RewardedAds;

// The game's scenes on a memory store, with recorded sounds and the scriptable video
// service, run frame by frame as the application runs them (the engine frame, then the
// delivery of video results). Beside the game's own scenes there are two small ones that
// hold only the free-gadget offers and an audio manager: "MainMenu" (standing in for the
// menu) and "Lobby", a scene that is neither the menu nor a mission.
class AdvertRun {
public:
    static constexpr double Frame = 1.0 / 60.0;

    AdvertRun();
    ~AdvertRun();
    AdvertRun(const AdvertRun&) = delete;
    AdvertRun& operator=(const AdvertRun&) = delete;

    // Loads the scene and runs until its objects have started.
    void load(std::string scene);
    void frames(int count);
    void runFor(double seconds);
    // Ends the oldest video on show with result and runs the frame that delivers it.
    void watch(ShowResult result);
    void press(std::string_view buttonPath);

    SceneObject& find(std::string_view path) const;  // inactive objects too; fails when absent
    RewardedAds& offers() const;
    GameManager& game() const;
    long playsOf(std::string_view clip) const;

    Settings settings;
    MemoryPreferenceStore store;
    NullAudioBackend audio;
    RecordingAnalytics analytics;
    ScriptedVideoAds ads;
    Engine engine;
};

}  // namespace mg
