/*
 * Turns the look input gathered by the drivers into the rotations of the body and the camera. Each
 * frame takes look and deviceLook, adds them to the aim angles and lets the recoil decay; then
 * apply() writes the transforms from aim and recoil together. Recoil is kept apart from the
 * angles, so a kick leaves the aim itself alone.
 */
#include "gameplay/player/look_control.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

// The result lies in (-180, 180]: 270 becomes -90, and -180 becomes 180.
float wrapDegrees(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle <= -180.0f) angle += 360.0f;
    return angle;
}

}  // namespace

glm::vec2 LookControl::anglesOf(const glm::quat& rotation) {
    const glm::vec3 f = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    const float yaw = glm::degrees(std::atan2(-f.x, -f.z));
    // Rounding can carry f.y just past 1, where asin would give NaN.
    const float pitch = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    return {yaw, pitch};
}

void LookControl::onCreate() {
    player = object().get<FirstPersonPlayer>();
    if (!body) body = &object();
    if (!camera) camera = object().child(FirstPersonPlayer::CameraName);
}

void LookControl::turn(glm::vec2 degrees) {
    turnBy(degrees * sensitivity);
}

void LookControl::turnBy(glm::vec2 degrees) {
    horizontalAngle = wrapDegrees(horizontalAngle - degrees.x);
    verticalAngle = std::clamp(verticalAngle + degrees.y, -MaxVerticalAngle, MaxVerticalAngle);
}

void LookControl::kick(float up, float side) {
    recoil += glm::vec2(side, up);
}

void LookControl::apply() {
    if (body)
        body->transform.rotation =
            glm::angleAxis(glm::radians(horizontalAngle - recoil.x), glm::vec3(0.0f, 1.0f, 0.0f));
    if (camera) {
        // The sum needs its own clamp: an aim of 79 with a kick of 3 would otherwise tilt to 82,
        // past the limit of 80.
        const float shown =
            std::clamp(verticalAngle + recoil.y, -MaxVerticalAngle, MaxVerticalAngle);
        camera->transform.rotation =
            glm::angleAxis(glm::radians(shown), glm::vec3(1.0f, 0.0f, 0.0f));
    }
}

float LookControl::zoomRatio() const {
    if (!player || !player->aiming()) return 1.0f;
    const WeaponHandler* weapon = player->inventory->current();
    return weapon->zoomedFieldOfView / WeaponHandler::DefaultFieldOfView;
}

void LookControl::onFrame() {
    if (player) {
        const glm::vec2 wanted = std::exchange(player->input.look, glm::vec2(0.0f));
        if (wanted != glm::vec2(0.0f)) turn(wanted * zoomRatio());
        const glm::vec2 device = std::exchange(player->input.deviceLook, glm::vec2(0.0f));
        if (device != glm::vec2(0.0f)) turnBy(device * zoomRatio());
    }
    const double settled = engine().clock().frameDelta() / RecoilHalfLife;
    // Decay by elapsed time settles alike at any frame rate: 0.05 seconds is two half-lives and
    // leaves a quarter.
    recoil *= static_cast<float>(std::exp2(-settled));
    apply();
}

}  // namespace mg
