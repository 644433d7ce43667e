#pragma once
#include <cstdint>

namespace mg {

// Game time runs at the time scale (and stops at 0); real time always runs. Physics steps
// are counted in game time at a fixed 0.02 s.
class Clock {
public:
    static constexpr double PhysicsStep = 0.02;
    // A long stall (a debugger, a slow load) counts as this much at most, so the physics
    // does not try to catch up for seconds.
    static constexpr double MaxFrameDelta = 1.0 / 3.0;
    // Frame times do not add up to round figures exactly (sixty sixtieths of a second fall
    // a hair short of one second), so a moment counts as reached this close before it.
    // Far below any frame, far above the rounding of hours of summed frames.
    static constexpr double Tolerance = 1e-6;
    static constexpr bool reached(double now, double moment) { return now + Tolerance >= moment; }

    double gameTime() const { return game; }
    double realTime() const { return real; }
    double frameDelta() const { return scaledDelta; }    // game seconds of this frame
    double realFrameDelta() const { return realDelta; }  // real seconds of this frame
    double timeScale() const { return scale; }
    void setTimeScale(double value) { scale = value < 0.0 ? 0.0 : value; }
    std::uint64_t frameCount() const { return frames; }

    // Starts a frame that took realSeconds; returns how many physics steps it owes.
    int beginFrame(double realSeconds);

    // Everything the clock holds, so that a replayed mission starts on the very times it
    // was recorded on (every timed wait and physics step falls on the same frame).
    struct State {
        double game = 0.0, real = 0.0, scale = 1.0, physicsOwed = 0.0;
        std::uint64_t frames = 0;
    };
    State state() const { return {game, real, scale, physicsOwed, frames}; }
    void restore(const State& s) {
        game = s.game;
        real = s.real;
        scale = s.scale;
        physicsOwed = s.physicsOwed;
        frames = s.frames;
    }

private:
    double game = 0.0;
    double real = 0.0;
    double scaledDelta = 0.0;
    double realDelta = 0.0;
    double scale = 1.0;
    double physicsOwed = 0.0;
    std::uint64_t frames = 0;
};

}  // namespace mg
