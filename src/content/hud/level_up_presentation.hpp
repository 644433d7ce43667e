#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class Animator;
class RectTransform;
class SceneObject;
class Text;

// The level-up panel's show, each time the panel comes up: starts the animator's clip,
// whose events play the medal's and the two levels' sounds, and pops the medal, the old
// level, the arrow and the new level in at the clip's beats, each growing past its size
// and settling back.
class LevelUpPresentation : public Component {
public:
    static constexpr const char* Trigger = "LevelUp";
    static constexpr double MedalAt = 0.1;
    static constexpr double PreviousAt = 0.55;
    static constexpr double ArrowAt = 0.8;
    static constexpr double NextAt = 1.05;
    static constexpr double ClipSeconds = 1.6;
    static constexpr double PopSeconds = 0.3;
    static constexpr double Back = 2.2;  // the pop peaks about 15% over the size

    Animator* animator = nullptr;

    // Hidden until its beat, then popped in.
    void addPiece(SceneObject& piece, double at);
    // A piece's size over its own, that many seconds after its beat.
    static float scaleAt(double sinceBeat);

protected:
    void onEnable() override;
    void onFrame() override;

private:
    struct Piece {
        RectTransform* rect;
        glm::vec2 size;
        Text* text;
        float fontSize;
        double at;
    };
    void draw();

    std::vector<Piece> pieces;
    double shown = 0.0;
};

}  // namespace mg
