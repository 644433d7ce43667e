#pragma once
#include <iosfwd>

#include "app/replay/replay_file.hpp"

namespace mg {

class GameHost;

// Plays a recorded mission again on a host started for it (--replay): the recording's
// store, clock and seed, then its frames with their input and advert results in place of
// the live ones. After every recorded second it compares the mission's state with the
// recorded hash and stops at the first that differs, saying which second and what. A
// recording of another build plays on, with a warning first.
// Returns the exit code: 0 when every second matched, 1 at a divergence.
int replayMission(GameHost& host, const Replay& replay, std::ostream& out, std::ostream& err);

}  // namespace mg
