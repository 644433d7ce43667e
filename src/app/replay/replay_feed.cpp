/*
 * Puts a recorded play's surroundings back around the game. beginReplay runs once; after that each
 * recorded frame goes through feedBeforeFrame, the engine's own frame and feedAfterFrame, in that
 * order.
 */
#include "app/replay/replay_feed.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

// Sets only the keys in the copy; one already in the store would stay and change the counters'
// hash.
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

}  // namespace

void beginReplay(const ReplayHeader& header, Engine& engine, PreferenceStore& store,
                 const ReplayFeed& feed) {
    restoreStore(store, header.store);
    engine.clock().restore(header.clock);
    engine.random().seed(header.seed);
    feed.ads.setReady(header.advertReady);
    feed.device.setNetworkReachable(header.networkReachable);
    // Asked for last, when the store, clock and seed already stand as recorded.
    engine.loadScene(std::string(scenes::game));
}

void feedBeforeFrame(const ReplayFrame& frame, const ReplayFeed& feed) {
    for (const InputEvent& event : frame.input) feed.input.deliver(event);
    // An empty optional means that no record came with this frame, so the service is left as it
    // is.
    if (frame.networkReachable) feed.device.setNetworkReachable(*frame.networkReachable);
    if (frame.advertReady) feed.ads.setReady(*frame.advertReady);
}

void feedAfterFrame(const ReplayFrame& frame, const ReplayFeed& feed) {
    // With no show open there is nothing to complete, and the result is passed over.
    if (frame.advertResult && feed.ads.openShows() > 0) feed.ads.complete(*frame.advertResult);
}

}  // namespace mg
