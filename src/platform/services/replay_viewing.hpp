#pragma once

namespace mg {

// The way to watch the mission just played once more, for the "watch again" button of the
// mission's end screens. The application plays the recording on a copy of the game of its
// own and comes back to the screen the button was on.
class ReplayViewing {
public:
    virtual ~ReplayViewing() = default;
    // A recording of the mission under way (or just ended) can be played back.
    virtual bool canWatchMission() const = 0;
    // The playback starts after the current frame.
    virtual void watchMission() = 0;
};

}  // namespace mg
