#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class RectTransform;
class SceneObject;

// Drives the player from the phone's touch screen. A finger takes one role when it comes
// down and keeps it until it lifts:
// - on a fire button it holds the trigger, and its drag aims like the look pad;
// - on any other widget it belongs to the widget and steers nothing;
// - on the left half of the screen (the right half for a left-handed player) it is the
//   floating move stick: the stick centres where
//   the thumb lands, the deflection sets the walking speed, and pushed past the rim it
//   sprints (one stick at a time; a second finger there looks instead);
// - anywhere else it is the look pad: a drag turns the view.
// Distances are measured in the layout's reference pixels (the screen's short side is 1080
// of them), so that one look setting turns alike on every screen. Like the keyboard, it
// writes a held control only while a finger holds it and once more when it lets go, and
// nothing while play is paused.
class TouchControls : public Component {
public:
    // The stick's rim: deflection at which the walk reaches full speed.
    static constexpr float StickRadius = 140.0f;
    // Pushed beyond the rim by this share of the radius, the stick sprints.
    static constexpr float SprintBeyondRim = 0.25f;
    // Within this share of the radius the stick stands still (a resting thumb wobbles).
    static constexpr float DeadZone = 0.12f;
    // Look turn before the sensitivity: degrees per reference pixel dragged.
    static constexpr float DegreesPerPixel = 0.16f;
    // A look finger that has moved less than this since its last counted step is resting.
    static constexpr float JitterPixels = 1.5f;
    // The most a look finger counts in one frame; a jump of the reported position beyond it
    // (a sensor glitch, a hitch) turns no further.
    static constexpr float MaxStepPixels = 160.0f;

    enum class Role { Move, Look, Fire, Widget };

    std::vector<const SceneObject*> fireButtons;
    // The move stick lands under the right thumb: the left-handed HUD.
    bool stickOnRight = false;
    // Optional pictures of the stick, moved to the thumb; shown only while the stick is held.
    // Placed in a parent that fills the screen.
    RectTransform* stickRing = nullptr;
    RectTransform* stickKnob = nullptr;

    // The role of a finger that is down, if this component tracks it.
    const Role* roleOf(int touchId) const;
    bool stickHeld() const { return stick.has_value(); }
    // Where the stick's ring and knob are, in reference pixels from the screen's bottom left.
    glm::vec2 stickCentre() const { return stick ? stick->centre : glm::vec2(0.0f); }
    glm::vec2 stickKnobPosition() const;

protected:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    struct Finger {
        int id;
        Role role;
        glm::vec2 counted;  // where its last counted look step ended (reference pixels)
    };
    struct Stick {
        int id;
        glm::vec2 centre;
        glm::vec2 thumb;
    };

    Role roleFor(int touchId, glm::vec2 at, glm::vec2 screenSize) const;
    glm::vec2 lookStep(Finger& finger, glm::vec2 at) const;
    // The frame's move, fire and look for the player, while the game runs.
    void writeInput(glm::vec2 look, bool fireHeld);
    void writeStick();
    void placeStickPictures();
    void letGo();

    FirstPersonPlayer* player = nullptr;
    std::vector<Finger> fingers;
    std::optional<Stick> stick;
    bool moving = false;
    bool firing = false;
};

}  // namespace mg
