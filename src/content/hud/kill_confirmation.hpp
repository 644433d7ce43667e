#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class GameManager;
class Image;
class RectTransform;
class Text;

// A small "+1" beside the crosshair for each kill, with a head-shot badge when the killing
// hit was to the head; kills in quick succession add up ("+2", "+3"). It rises a little and
// fades, off to the side so that it never covers the aim.
class KillConfirmation : public Component {
public:
    static constexpr double ShownSeconds = 1.3;
    static constexpr float Rise = 40.0f;  // reference pixels over its life

    GameManager* game = nullptr;
    SceneObject* root = nullptr;  // moved and shown as a whole
    Text* count = nullptr;
    Image* headShotBadge = nullptr;

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void draw(double now);

    int kills = 0, headShots = 0, streak = 0;
    double shownAt = -1.0e9;
    glm::vec2 restingPosition{0.0f};
};

}  // namespace mg
