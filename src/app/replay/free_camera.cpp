/*
 * Shows the game from a camera that circles a point by the player's eye, turned by dragging and
 * moved with W, A, S and D. Turning it on takes over the player's heading and lens settings; each
 * update then changes yaw, pitch and the flown offset, from which place derives position and
 * rotation. Updates do nothing while it is off.
 */
#include "app/replay/free_camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg {

namespace {

constexpr float Distance = 5.0f;        // metres from the point it circles
constexpr float TurnPerPixel = 0.006f;  // radians
constexpr float FlySpeed = 6.0f;        // metres a second
constexpr float FastFlyFactor = 3.0f;   // with Shift
// At a quarter turn, about 1.57, the view would run parallel to the up vector that place gives
// quatLookAt, leaving no sideways direction to work from.
constexpr float MostPitch = 1.45f;      // short of straight down or up
constexpr int OverEverything = 100;     // above the player's camera and the mini-map's

const FirstPersonPlayer* player() {
    const GameManager* game = GameManager::Instance;
    return game ? game->fpsPlayer : nullptr;
}

}  // namespace

// The object is kept across scenes because camera is a plain pointer into it, which later calls
// use without a test.
FreeCamera::FreeCamera(Engine& host) : engine(host) {
    SceneObject& object = engine.createObject("ReplayFreeCamera");
    engine.keepAcrossScenes(object);
    camera = &object.add<Camera>();
    camera->depth = OverEverything;
    camera->setEnabled(false);
    object.setActive(false);
}

// The offset is added to the eye's present position, so the camera follows the player; without a
// player it is measured from the origin.
glm::vec3 FreeCamera::pivot() const {
    const FirstPersonPlayer* p = player();
    return (p ? p->eyePosition() : glm::vec3(0.0f)) + flown;
}

void FreeCamera::setOn(bool on) {
    active = on;
    camera->object().setActive(on);
    camera->setEnabled(on);
    if (!on) return;
    flown = glm::vec3(0.0f);
    if (const FirstPersonPlayer* p = player()) {
        const glm::vec3 f = p->forward();
        // Inverse of place's forward: facing (0, 0, -1) gives yaw 0, facing (1, 0, 0) a quarter
        // turn.
        yaw = std::atan2(f.x, -f.z);
        // The player's own camera: the same reach and the same culling.
        if (const Camera* view = GameManager::Instance->mainCamera) {
            camera->fieldOfView = view->fieldOfView;
            camera->nearClip = view->nearClip;
            camera->farClip = view->farClip;
            camera->layerCullDistances = view->layerCullDistances;
            camera->layerCullSpherical = view->layerCullSpherical;
        }
    }
    place();
}

void FreeCamera::update(const Input& live, const UiEventSystem& controls, double realSeconds) {
    if (!active) return;
    const glm::vec2 pointer = live.pointerPosition();
    if (live.pointerPressed())
        dragging = controls.raycast(pointer, glm::vec2(live.screenSize())) == nullptr;
    if (!live.pointerHeld()) dragging = false;
    // The frame of the press only records the pointer: lastPointer still holds a position from
    // before it, and that jump would turn the view.
    if (dragging && !live.pointerPressed()) {
        const glm::vec2 moved = pointer - lastPointer;
        yaw += moved.x * TurnPerPixel;
        pitch = std::clamp(pitch + moved.y * TurnPerPixel, -MostPitch, MostPitch);
    }
    lastPointer = pointer;

    // Pitch is left out, so flying stays level however steep the view.
    const glm::vec3 ahead(std::sin(yaw), 0.0f, -std::cos(yaw));
    const glm::vec3 right(std::cos(yaw), 0.0f, std::sin(yaw));
    glm::vec3 fly(0.0f);
    if (live.keyHeld(Key::W)) fly += ahead;
    if (live.keyHeld(Key::S)) fly -= ahead;
    if (live.keyHeld(Key::D)) fly += right;
    if (live.keyHeld(Key::A)) fly -= right;
    const float speed = FlySpeed * (live.keyHeld(Key::Shift) ? FastFlyFactor : 1.0f);
    flown += fly * speed * static_cast<float>(realSeconds);
    place();
}

void FreeCamera::place() {
    const glm::vec3 forward(std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                            -std::cos(yaw) * std::cos(pitch));
    Transform& t = camera->object().transform;
    // At pitch 0.5 forward.y is about -0.48, so the camera stands 2.4 metres above the pivot,
    // looking down at it.
    t.position = pivot() - forward * Distance;
    t.rotation = glm::quatLookAt(forward, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace mg
