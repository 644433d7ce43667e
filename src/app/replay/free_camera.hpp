#pragma once
#include <glm/glm.hpp>

namespace mg {

class Camera;
class Engine;
class Input;
class UiEventSystem;

// The replay viewer's own camera, in place of the player's view while chosen: it circles
// the player at a distance, a drag turning it round and tilting it, and W A S D (Shift
// faster) fly the point it circles away from the player and back. Its camera draws over
// the player's only while it is on; it never touches the mission.
class FreeCamera {
public:
    explicit FreeCamera(Engine& engine);

    bool on() const { return active; }
    // On: looking over the player's shoulder the way the player looks.
    void setOn(bool on);
    // After the mission's frame: the drag and the keys of this frame (a drag that began on
    // a control of the viewer's is the control's), the player where the frame left him.
    void update(const Input& live, const UiEventSystem& controls, double realSeconds);

private:
    glm::vec3 pivot() const;
    void place();

    Engine& engine;
    Camera* camera;
    bool active = false;
    float yaw = 0.0f;    // radians, 0 looking along -z
    float pitch = 0.4f;  // radians, looking down
    glm::vec3 flown{0.0f};
    bool dragging = false;
    glm::vec2 lastPointer{0.0f};
};

}  // namespace mg
