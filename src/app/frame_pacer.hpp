#pragma once
#include <algorithm>
#include <cmath>

namespace mg {

// Evens out the real length of a window's frames: each counts as a whole number of the
// frames the cap paces (one at a steady rate, two or three when drawing falls behind), its
// difference carried to the next, so that the game's real time still follows the wall clock
// within a paced frame. A recording then holds a steady rate as a count and an uneven
// one as small multiples of one length, a quarter of a byte a frame. A stall of more than
// MostPaced frames, or a frame shorter than half of one (the cap just raised), passes as
// it was.
class FramePacer {
public:
    static constexpr int MostPaced = 4;

    // framesPerSecond 0: no cap, every frame passes as measured.
    explicit FramePacer(int framesPerSecond) { setRate(framesPerSecond); }

    // The cap changed (the settings' frame cap): frames count in its frames from now on.
    void setRate(int framesPerSecond) {
        paced = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0;
        carried = 0.0;
    }

    double next(double measuredSeconds) {
        if (paced <= 0.0) return measuredSeconds;
        const double owed = measuredSeconds + carried;
        // A frame of at least half a paced one counts as one even when what was carried
        // takes it under half, so that runs of them stay whole.
        const double least = measuredSeconds >= paced / 2 ? 1.0 : 0.0;
        const double whole = std::max(least, std::round(owed / paced));
        if (whole >= 1.0 && whole <= MostPaced) {
            carried = std::max(owed - whole * paced, -paced);
            return whole * paced;
        }
        // Passed as it was, with what was carried, so that no time is lost.
        if (owed <= 0.0) return measuredSeconds;
        carried = 0.0;
        return owed;
    }

private:
    double paced = 0.0;
    double carried = 0.0;
};

}  // namespace mg
