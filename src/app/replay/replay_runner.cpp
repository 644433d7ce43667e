#include "app/replay/replay_runner.hpp"

#include <optional>
#include <ostream>

#include "app/game_host.hpp"
#include "app/replay/build_identity.hpp"
#include "app/replay/mission_state_hash.hpp"
#include "mission/autoplay_referee.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

void restoreStore(PreferenceStore& store, const std::vector<StoredPreference>& copy) {
    for (const StoredPreference& p : copy) {
        switch (p.type) {
            case PreferenceType::Int:
                store.setInt(p.key, p.intValue);
                break;
            case PreferenceType::Float:
                store.setFloat(p.key, p.floatValue);
                break;
            case PreferenceType::Text:
                store.setText(p.key, p.textValue);
                break;
        }
    }
}

const char* endName(std::optional<ReplayEnd> end) {
    if (!end) return "cut off";
    switch (*end) {
        case ReplayEnd::Won:
            return "won";
        case ReplayEnd::Lost:
            return "lost";
        case ReplayEnd::Left:
            break;
    }
    return "left";
}

}  // namespace

int replayMission(GameHost& host, const Replay& replay, std::ostream& out, std::ostream& err) {
    const ReplayHeader& header = replay.header;
    if (header.build != buildIdentity())
        err << "marrowgate: warning: recorded by " << header.build << ", this is "
            << buildIdentity() << "; it may part from the recording\n";
    restoreStore(host.store(), header.store);
    Engine& engine = host.engine();
    engine.clock().restore(header.clock);
    engine.random().seed(header.seed);
    if (!host.frontend()) host.input().setScreenSize(header.screen);
    ScriptedVideoAds* ads = host.scriptedVideoAds();
    ScriptedDevice* device = host.scriptedDevice();
    ads->setReady(header.advertReady);
    device->setNetworkReachable(header.networkReachable);
    engine.loadScene(std::string(scenes::game));

    std::optional<AutoplayReferee> referee;
    if (header.autoplay) referee.emplace();
    std::uint32_t lastSecond = 0;
    for (const ReplayFrame& frame : replay.frames) {
        if (host.quitRequested()) break;
        for (const InputEvent& event : frame.input) host.input().deliver(event);
        if (frame.networkReachable) device->setNetworkReachable(*frame.networkReachable);
        if (frame.advertReady) ads->setReady(*frame.advertReady);
        host.step(static_cast<double>(frame.ticks) / TicksPerSecond);
        // A video the recorded play saw end with nothing of ours to end it (no advert
        // card) ends here with the recorded result.
        if (frame.advertResult && ads->openShows() > 0) ads->complete(*frame.advertResult);
        if (referee) referee->update(engine);
        if (!frame.second) continue;
        const StateHash now = missionStateHash(engine, host.store());
        if (now != frame.hash) {
            out << "diverged at second " << *frame.second << " in "
                << describeDifference(frame.hash, now) << "\n";
            return 1;
        }
        lastSecond = *frame.second;
    }
    out << "replayed " << lastSecond << " s of play (" << endName(replay.end)
        << "): every second matched\n";
    return 0;
}

}  // namespace mg
