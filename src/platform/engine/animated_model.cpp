/*
 * Stores the current clip, the one before and the blend's start and length, so clip position and
 * blend weight are computed from the time passed in, without a per-frame update.
 */
#include "platform/engine/animated_model.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

double AnimatedModel::Playing::timeAt(double now, double length) const {
    if (length <= 0.0) return 0.0;
    if (phase >= 0.0f) return static_cast<double>(phase) * length;
    const double t = std::max(0.0, (now - start) * static_cast<double>(speed));
    // At speed 1, 2.5 s into a 2 s clip gives 0.5 looping, 2.0 otherwise.
    return loop ? std::fmod(t, length) : std::min(t, length);
}

void AnimatedModel::play(const std::string& clip, double now, bool loop, double blendSeconds) {
    // A phase-driven clip of the same name still restarts, to run by time.
    if (current.clip == clip && current.phase < 0.0f) return;
    replay(clip, now, loop, blendSeconds);
}

void AnimatedModel::replay(const std::string& clip, double now, bool loop, double blendSeconds) {
    previous = current;
    current = Playing{clip, now, loop, 1.0f, -1.0f};
    blendStart = now;
    blendLength = previous.clip.empty() ? 0.0 : blendSeconds;
}

void AnimatedModel::playAtPhase(const std::string& clip, float phase, double now,
                                double blendSeconds) {
    const float wrapped = phase - std::floor(phase);
    // Repeated calls with one clip move only its phase; restarting the blend each time would keep
    // it from finishing.
    if (current.clip != clip) {
        previous = current;
        blendStart = now;
        blendLength = previous.clip.empty() ? 0.0 : blendSeconds;
    }
    current = Playing{clip, now, true, 1.0f, std::clamp(wrapped, 0.0f, 1.0f)};
}

float AnimatedModel::blendAt(double now) const {
    if (blendLength <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp((now - blendStart) / blendLength, 0.0, 1.0));
}

}  // namespace mg
