#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace mg {

// A modelled, rigged look for its object: one of the game's model files (named without its
// folder or extension), some of its parts, the colour of the side that wears it, and the clip
// it plays, blended from the clip before over a short time. The front end reads the file and
// poses the model; this holds only what to show, so that the game decides the clip without a
// screen. For the eye only: it moves nothing that the game tests or collides with.
class AnimatedModel : public Component {
public:
    static constexpr double DefaultBlendSeconds = 0.2;

    // Which clip plays and from when; a clip driven by a phase (a stride that follows the
    // ground covered) shows that share of its length instead of the time since it began.
    struct Playing {
        std::string clip;
        double start = 0.0;
        bool loop = true;
        float speed = 1.0f;
        float phase = -1.0f;  // 0 to 1 when driven by it, below 0 when by time

        // Seconds into a clip of this length at game time now.
        double timeAt(double now, double length) const;
    };

    std::string model;
    std::vector<std::string> parts;  // the parts shown; none listed shows every part
    Color side;                      // what the side-coloured materials take
    bool visible = true;
    // The model's frame in its object's: a soldier falling dead keeps his model upright
    // while his object tips, so that the death clip alone shows the fall.
    glm::mat4 placement{1.0f};

    // Starts `clip` at game time now, blending from what played before; the clip already
    // playing goes on undisturbed. A clip that does not loop holds its last pose.
    void play(const std::string& clip, double now, bool loop = true,
              double blendSeconds = DefaultBlendSeconds);
    // Starts `clip` from its beginning even if it is playing (a second shot's kick).
    void replay(const std::string& clip, double now, bool loop = false,
                double blendSeconds = DefaultBlendSeconds);
    // Plays `clip` at the phase given, 0 to 1 of its length (wrapped into that range).
    void playAtPhase(const std::string& clip, float phase, double now,
                     double blendSeconds = DefaultBlendSeconds);
    void setSpeed(float speed) { current.speed = speed; }

    const Playing& playing() const { return current; }
    const Playing& before() const { return previous; }
    // How much of the clip playing shows at game time now, 0 (only the one before) to 1.
    float blendAt(double now) const;

private:
    Playing current, previous;
    double blendStart = -1.0e9, blendLength = 0.0;
};

}  // namespace mg
