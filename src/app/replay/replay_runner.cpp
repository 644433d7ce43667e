/*
 * Runs a recording through the host's engine one frame at a time. beginReplay prepares the engine
 * and store first, then each frame passes through feedBeforeFrame, the host's step and
 * feedAfterFrame. The state hash is taken only after these and the referee's update.
 */
#include "app/replay/replay_runner.hpp"

#include <optional>
#include <ostream>

#include "app/game_host.hpp"
#include "app/replay/build_identity.hpp"
#include "app/replay/mission_state_hash.hpp"
#include "app/replay/replay_feed.hpp"
#include "mission/autoplay_referee.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/services/scripted_video_ads.hpp"

namespace mg {

namespace {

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
    // Without a front end the recorded size stands in for the window's.
    if (!host.frontend()) host.input().setScreenSize(header.screen);
    // The host must already have its scripted adverts and device, since both pointers are
    // dereferenced here.
    const ReplayFeed feed{host.input(), *host.scriptedVideoAds(), *host.scriptedDevice()};
    Engine& engine = host.engine();
    beginReplay(header, engine, host.store(), feed);

    std::optional<AutoplayReferee> referee;
    if (header.autoplay) referee.emplace();
    std::uint32_t lastSecond = 0;
    for (const ReplayFrame& frame : replay.frames) {
        if (host.quitRequested()) break;
        feedBeforeFrame(frame, feed);
        // Ticks become seconds: 10000 / 600000 gives a 1/60 s step.
        host.step(static_cast<double>(frame.ticks) / TicksPerSecond);
        feedAfterFrame(frame, feed);
        if (referee) referee->update(engine);
        // Only a frame that closes a second carries a hash to compare.
        if (!frame.second) continue;
        const StateHash now = missionStateHash(engine, host.store());
        if (now != frame.hash) {
            out << "diverged at second " << *frame.second << " in "
                << describeDifference(frame.hash, now) << "\n";
            return 1;
        }
        // Stays 0 when no second was compared.
        lastSecond = *frame.second;
    }
    out << "replayed " << lastSecond << " s of play (" << endName(replay.end)
        << "): every second matched\n";
    return 0;
}

}  // namespace mg
