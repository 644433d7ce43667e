#pragma once
#include <vector>

#include "app/replay/replay_file.hpp"

namespace mg {

class Engine;
class Input;
class ScriptedDevice;
class ScriptedVideoAds;

// What a replay hands the game in place of the outside world, shared by --replay and the
// viewer: the services that answer as the recorded play's did.
struct ReplayFeed {
    Input& input;
    ScriptedVideoAds& ads;
    ScriptedDevice& device;
};

// The game as the recording began: its store (onto an empty one), clock, seed and
// services; then the mission scene is loaded.
void beginReplay(const ReplayHeader& header, Engine& engine, PreferenceStore& store,
                 const ReplayFeed& feed);
// Before a recorded frame runs: its input, the network and the advert's readiness.
void feedBeforeFrame(const ReplayFrame& frame, const ReplayFeed& feed);
// After it ran: a video the recorded play saw end with nothing of ours to end it (no
// advert card) ends here with the recorded result.
void feedAfterFrame(const ReplayFrame& frame, const ReplayFeed& feed);

}  // namespace mg
