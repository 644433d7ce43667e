#pragma once

namespace mg {

// Evens out the real length of a window's frames: a frame that took about as long as the
// frame cap paces (within a tenth) counts as exactly one paced frame, its difference carried
// to the next, so that the game's real time still follows the wall clock. Steady frames
// then have one length, which a recording holds as a count; a slow frame passes as it was.
class FramePacer {
public:
    // framesPerSecond 0: no cap, every frame passes as measured.
    explicit FramePacer(int framesPerSecond)
        : paced(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0) {}

    double next(double measuredSeconds) {
        const double owed = measuredSeconds + carried;
        if (paced > 0.0 && owed > paced * 0.9 && owed < paced * 1.1) {
            carried = owed - paced;
            return paced;
        }
        carried = 0.0;
        return measuredSeconds;
    }

private:
    double paced;
    double carried = 0.0;
};

}  // namespace mg
