#include "content/world/soldier_pose.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/references.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

const glm::vec3 Right{1.0f, 0.0f, 0.0f}, Up{0.0f, 1.0f, 0.0f}, Ahead{0.0f, 0.0f, 1.0f};

// The rifle in the soldier's frame: its grip's place and its turn.
struct Hold {
    glm::vec3 position;
    float pitchDegrees;  // above the level, muzzle up
};
constexpr Hold LowReady{{0.2f, 1.05f, -0.2f}, -32.0f};
constexpr Hold Shouldered{{0.15f, 1.4f, -0.3f}, 0.0f};

// The arms raised onto the rifle: pitched forward about the shoulder, turned inward.
constexpr float RightArmPitch = 72.0f, RightArmYaw = 14.0f;
constexpr float LeftArmPitch = 84.0f, LeftArmYaw = -32.0f;
constexpr float LimpArmRoll = 75.0f;  // a dead soldier's arms lie open

// Where the dropped rifle comes to rest, in the soldier's frame at his death.
constexpr glm::vec3 DropPlace{0.65f, 0.035f, -0.1f};
constexpr float DropYawDegrees = 65.0f;

float eased(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float approach(float value, bool up, float step) {
    return std::clamp(value + (up ? step : -step), 0.0f, 1.0f);
}

// The arm turned about its shoulder, the top of its part.
RenderPart swung(const RenderPart& rest, const glm::quat& turn) {
    RenderPart part = rest;
    const glm::vec3 shoulder = rest.center + glm::vec3(0.0f, 0.5f * rest.size.y, 0.0f);
    part.center = shoulder + turn * (rest.center - shoulder);
    part.rotation = turn * rest.rotation;
    part.limb = RenderPart::Limb::None;  // held still, not swinging with the stride
    return part;
}

}  // namespace

void SoldierPose::listReferences(ReferenceList& list) const {
    list("body", body);
    list("rifle", rifle);
}

void SoldierPose::onStart() {
    ai = object().get<EnemyAi>();
    health = object().get<EnemyHealth>();
    // Without a body there is nothing to pose, and the rifle's muzzle has nowhere to go.
    if (!body) return;
    restArms = {body->parts[rightArm], body->parts[leftArm]};
    poseRifle(0.0f);
    atRest = true;
}

void SoldierPose::onLateFrame() {
    if (!body) return;
    const double now = engine().clock().gameTime();
    const auto step = static_cast<float>(engine().clock().frameDelta());
    const bool dead = health && health->dead();
    if (dead && !dying) {
        dying = true;
        deathTime = now;
        dropRifle();
    }
    if (dying) {
        limp = approach(limp, true, step / static_cast<float>(DropSeconds));
        poseArms(0.0f, eased(limp));
        const float t =
            eased(std::clamp(static_cast<float>((now - deathTime) / DropSeconds), 0.0f, 1.0f));
        placeDroppedRifle(t);
        // Once the rifle lies still and the body has come to rest, nothing moves any more.
        const auto* fall = object().get<RigidBody>();
        if (t >= 1.0f && limp >= 1.0f && (!fall || !fall->enabled())) setEnabled(false);
        return;
    }
    const bool fighting = ai && ai->state() == EnemyAi::State::Combat;
    if (!fighting && raise <= 0.0f && atRest) return;  // on guard, as drawn last frame
    raise = approach(raise, fighting, step / static_cast<float>(RaiseSeconds));
    const float aim = eased(raise);
    poseArms(aim, 0.0f);
    poseRifle(aim);
    atRest = raise <= 0.0f;
}

void SoldierPose::placeDroppedRifle(float t) {
    if (!rifle) return;
    // Between its place at the death and its place on the ground, falling in an arc, held
    // there in the world while the body it hangs from falls.
    const glm::vec3 at = glm::mix(glm::vec3(dropFrom[3]), glm::vec3(dropTo[3]), t * t);
    const glm::quat turn =
        glm::slerp(glm::quat_cast(glm::mat3(dropFrom)), glm::quat_cast(glm::mat3(dropTo)), t);
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn);
    const glm::mat4 local = glm::inverse(object().worldMatrix()) * world;
    rifle->transform.position = glm::vec3(local[3]);
    rifle->transform.rotation = glm::normalize(glm::quat_cast(glm::mat3(local)));
}

void SoldierPose::poseArms(float aim, float open) {
    const auto pose = [&](std::size_t index, const RenderPart& rest, float pitch, float yaw,
                          float roll) {
        if (aim <= 0.0f && open <= 0.0f) {
            body->parts[index] = rest;
            return;
        }
        const glm::quat raised = glm::angleAxis(glm::radians(yaw * aim), Up) *
                                 glm::angleAxis(glm::radians(pitch * aim), Right);
        const glm::quat fallen = glm::angleAxis(glm::radians(roll * open), Ahead);
        body->parts[index] = swung(rest, fallen * raised);
    };
    pose(rightArm, restArms[0], RightArmPitch, RightArmYaw, LimpArmRoll);
    pose(leftArm, restArms[1], LeftArmPitch, LeftArmYaw, -LimpArmRoll);
}

void SoldierPose::poseRifle(float aim) {
    if (!rifle) return;
    const glm::vec3 at = glm::mix(LowReady.position, Shouldered.position, aim);
    const float pitch =
        LowReady.pitchDegrees + (Shouldered.pitchDegrees - LowReady.pitchDegrees) * aim;
    rifle->transform.position = at;
    rifle->transform.rotation = glm::angleAxis(glm::radians(pitch), Right);
    body->muzzle = at + rifle->transform.rotation * rifleMuzzle;
}

void SoldierPose::dropRifle() {
    if (!rifle) return;
    dropFrom = rifle->worldMatrix();
    // Laid on its side on the ground where the soldier stood, turned across his line.
    const glm::mat4 self = object().worldMatrix();
    const glm::vec3 feet(self[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(self * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f)) *
                                                 glm::vec3(1.0f, 0.0f, 1.0f) +
                                             glm::vec3(0.0f, 0.0f, 1e-5f));
    const glm::vec3 side = glm::cross(forward, Up);
    const glm::vec3 rest =
        feet + side * DropPlace.x - forward * DropPlace.z + glm::vec3(0.0f, DropPlace.y, 0.0f);
    const float facing = std::atan2(-forward.x, -forward.z);
    dropTo = glm::translate(glm::mat4(1.0f), rest) *
             glm::mat4_cast(glm::angleAxis(facing + glm::radians(DropYawDegrees), Up) *
                            glm::angleAxis(glm::radians(90.0f), Ahead));
    body->muzzle.reset();  // a dropped rifle fires no more
}

}  // namespace mg
