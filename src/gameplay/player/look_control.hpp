#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class SceneObject;

// Turns the player: the horizontal angle turns the body about the vertical axis, the
// vertical angle tilts the camera child. Angles are in degrees, as rotations of the world:
// horizontal about +y (positive turns left, 0 looks along -z), vertical about the camera's
// +x (positive looks up). Aiming down the sights turns slower by as much as the view is
// zoomed, so that a drag moves the target across the screen alike; so does turning the
// phone, which has its own sensitivity and ignores the drag's. Disabled, the view stays
// where it is (a downed player).
//
// The two angles are where the player aims. A shot's recoil jolts the view off the aim and
// the view settles back onto it, so that the sights rest where the player held them by the
// next shot of a rifle; the view shows the jolt while it lasts, and so do the shots.
class LookControl : public Component {
public:
    static constexpr float MaxVerticalAngle = 80.0f;
    // Game seconds in which the recoil's jolt halves.
    static constexpr float RecoilHalfLife = 0.025f;

    float sensitivity = 1.0f;
    float horizontalAngle = 0.0f;
    float verticalAngle = 0.0f;
    glm::vec2 recoil{0.0f};         // degrees the view stands off the aim: x right, y up
    SceneObject* body = nullptr;    // turned about the vertical axis
    SceneObject* camera = nullptr;  // tilted about its horizontal axis

    // The horizontal and vertical angles that face like rotation does.
    static glm::vec2 anglesOf(const glm::quat& rotation);
    // Turns by degrees (x right, y up) scaled by the sensitivity.
    void turn(glm::vec2 degrees);
    // Turns by exactly these degrees (x right, y up), whatever the sensitivity.
    void turnBy(glm::vec2 degrees);
    // A weapon's recoil: the view jolts up by up and right by side degrees, whatever the
    // sensitivity, and settles back onto the aim.
    void kick(float up, float side);
    // Puts the body and the camera at the current angles, off them by the recoil.
    void apply();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    float zoomRatio() const;  // the aimed view's field of view over the normal one

    FirstPersonPlayer* player = nullptr;
};

}  // namespace mg
