#pragma once
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "player_data/weapon.hpp"

namespace mg {

class SceneObject;

// How a turntable of weapon models looks inside its widget.
struct TurntableLook {
    glm::vec2 size;          // the widget's size in reference pixels
    float fieldOfView;       // vertical, degrees
    float pitchDegrees;      // the eye above the models, looking down at them
    float degreesPerSecond;  // how fast each model turns
    float margin;            // room round the model's reach: above 1, the near end looms larger
    bool fingerTurns;        // a finger moving across the middle of the screen turns the model
};

// The ten weapons' models on one turntable, drawn by a model view on widget: each centred on
// the turntable and scaled to reach as far as the others, so that each fills the widget all
// the way round, shown first from its side with the muzzle to the right every time it is
// shown, then turning by itself (RotateSwipe; a finger turns it too where the look allows).
// The slots are named slotName + "[index]". Returns them by weapon index,
// each inactive: the screen shows one at a time.
std::array<SceneObject*, WeaponCount> buildWeaponTurntable(SceneObject& widget,
                                                           const TurntableLook& look,
                                                           const std::string& slotName);

}  // namespace mg
