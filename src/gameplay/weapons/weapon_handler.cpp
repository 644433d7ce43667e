#include "gameplay/weapons/weapon_handler.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/mission_hooks.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/physics/world_pose.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/weapon.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

const Color CrossHairOnTarget{1.0f, 0.0f, 0.0f, 1.0f};

// How the model in hand moves: back, up and pitched at a shot; down and rolled mid-reload.
constexpr glm::vec3 KickOffset{0.0f, 0.012f, 0.05f};
constexpr float KickPitchDegrees = 5.0f;
constexpr glm::vec3 ReloadOffset{0.0f, -0.14f, 0.04f};
constexpr float ReloadPitchDegrees = -20.0f;
constexpr float ReloadRollDegrees = 35.0f;
constexpr float MarkLift = 0.01f;  // marks sit off the wall, clear of its surface
// Aiming brings the model's sights before the eye over this long.
constexpr double AimSeconds = 0.16;

// The move that puts the model's eye point at the eye, in its holder's frame (the holder
// sits at the eye); none for a model without sights.
glm::vec3 aimOffset(const RenderShape& model) {
    if (!model.sights) return glm::vec3(0.0f);
    return -(model.object().transform.position + *model.sights);
}

// Moves the model in hand by how much of the kick (0 to 1), of the reload's dip and of the
// aim it shows.
void pose(RenderShape& model, float kick, float dip, float aim) {
    model.poseOffset = KickOffset * kick + ReloadOffset * dip + aimOffset(model) * aim;
    const glm::vec3 right(1.0f, 0.0f, 0.0f), back(0.0f, 0.0f, 1.0f);
    model.poseRotation =
        glm::angleAxis(glm::radians(KickPitchDegrees * kick + ReloadPitchDegrees * dip), right) *
        glm::angleAxis(glm::radians(ReloadRollDegrees * dip), back);
}

}  // namespace

void WeaponHandler::InitializeWeapon(const std::vector<Weapon>& weapons, int currentIndex) {
    // The package's own preparation: whatever the weapon was doing when put away is over.
    CancelPull();
    if (unarmed || !usesAmmunition) return;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(weapons.size())) return;
    const Weapon& w = weapons[static_cast<std::size_t>(currentIndex)];
    damage = static_cast<int>(w._baseDamage);
    reloadTime = w._baseReloadTime;
    zoomedFieldOfView = w._baseMaxZoom;
    magazineSize = static_cast<int>(w._baseMagzineSize);
    roundsPerReload = static_cast<int>(w._baseMagzineSize);
    maxAmmunition = static_cast<int>(w._baseNumberOfMagzine) * static_cast<int>(w._baseMagzineSize);
    fireRate = w._baseFireRate;
    range = w._baseRange;
    spread = w._baseMaxSpread;
    kickUp = w._baseKickUp;
    kickSide = w._baseKickSide;
    climbSide = w._baseClimbSide;
    viewClimb = w._baseViewClimbOff;
    roundsInMagazine = std::min(roundsInMagazine, magazineSize);
}

void WeaponHandler::onCreate() {
    scatter.seed(engine().random().streamSeed());
}

void WeaponHandler::onEnable() {
    if (!player) player = FirstPersonPlayer::find(engine());
    if (!model) model = object().getInChildren<RenderShape>();
}

void WeaponHandler::onDisable() {
    isReloading = false;  // putting the weapon away ends its reload sequence
    aimAmount = 0.0f;     // and it comes up at the hip
}

PhysicsWorld* WeaponHandler::physics() {
    if (!world) world = PhysicsWorld::of(engine());
    return world;
}

glm::vec3 WeaponHandler::forward() const {
    // The camera's line of sight: the model in hand may be posed or tilted for the eye, but
    // the shots go where the sights are.
    return player ? player->forward() : WorldPose::of(object()).forward();
}

bool WeaponHandler::ready() const {
    if (unarmed || !usesAmmunition || isGrenade || isReloading || !isActiveAndEnabled())
        return false;
    if (player && (player->dead() || (player->inventory && player->inventory->switching())))
        return false;
    return engine().clock().gameTime() - lastShotTime >= fireRate;
}

void WeaponHandler::onFrame() {
    AutoShoot();
    if (!player) return;
    if (player->input.reload) {
        player->input.reload = false;
        Reload();
    }
    if (player->input.fire) Fire();
}

void WeaponHandler::AutoShoot() {
    if (!player || engine().activeScene() != scenes::game) return;
    if (!SaveManager::Instance || SaveManager::Instance->state.autoShoot != 1) return;
    PhysicsWorld* w = physics();
    if (!w) return;
    const auto hit = w->raycast(player->eyePosition(), forward(), range, bulletMask);
    if (!hit || hit->object->tag != tags::enemyHitZone) return;
    // Read last: a stored read costs more than the ray, and is only needed on target.
    if (isSniperRifle(Prefs::getInt(keys::selectedWeaponIndex))) return;
    if (MissionHooks* hooks = MissionHooks::live()) hooks->SetCrossHairColor(CrossHairOnTarget);
    Fire();
}

void WeaponHandler::Fire() {
    if (!ready()) return;
    if (roundsInMagazine <= 0) {
        Reload();
        return;
    }
    Shoot();
}

void WeaponHandler::Shoot() {
    --roundsInMagazine;
    ++shots;
    lastShotTime = engine().clock().gameTime();
    if (player) player->noteShot();

    const glm::vec3 origin = player ? player->eyePosition() : WorldPose::of(object()).position;
    const glm::vec3 direction = spreadDirection(forward());
    std::optional<RayHit> hit;
    if (PhysicsWorld* w = physics()) hit = w->raycast(origin, direction, range, bulletMask);
    showShot(origin + direction * range, hit ? &*hit : nullptr);
    if (hit && hit->object->tag == tags::enemyHitZone)
        if (auto* zone = hit->object->get<EnemyHitZone>())
            zone->ApplyDamage(static_cast<float>(damage));

    if (player && player->look) {
        std::uniform_real_distribution<float> swing(-kickSide, kickSide);
        player->look->kick(kickUp, swing(scatter) + (viewClimb ? climbSide : 0.0f));
    }
}

void WeaponHandler::showShot(glm::vec3 rangeEnd, const RayHit* hit) {
    const double now = engine().clock().gameTime();
    VisualEffects& effects = engine().effects();
    glm::vec3 from = rangeEnd;
    if (model) {
        model->muzzleFlashTime = now;
        // From the muzzle as the model is drawn this frame: at the top of its kick.
        pose(*model, modelShowsActions ? 0.0f : 1.0f, 0.0f, aimShown());
        from = glm::vec3(model->object().worldMatrix() *
                         glm::translate(glm::mat4(1.0f), model->poseOffset) *
                         glm::mat4_cast(model->poseRotation) *
                         glm::vec4(model->muzzle.value_or(glm::vec3(0.0f)), 1.0f));
    }
    effects.tracer(from, hit ? hit->point : rangeEnd, now);
    if (!hit) return;
    if (hit->object->tag == tags::enemyHitZone)
        effects.hitPuff(hit->point, now);
    else
        effects.impact(hit->point + hit->normal * MarkLift, hit->normal, now);
}

float WeaponHandler::kickAt(double now) const {
    const double age = now - lastShotTime;
    if (age < 0.0 || age >= KickRecoverySeconds) return 0.0f;
    return static_cast<float>(1.0 - age / KickRecoverySeconds);
}

float WeaponHandler::reloadProgressAt(double now) const {
    if (!isReloading || reloadTime <= 0.0f) return 0.0f;
    return static_cast<float>(std::clamp((now - reloadStartTime) / reloadTime, 0.0, 1.0));
}

float WeaponHandler::aimShown() const {
    // Eased at both ends, so that the sights settle rather than stop.
    return aimAmount * aimAmount * (3.0f - 2.0f * aimAmount);
}

void WeaponHandler::onLateFrame() {
    if (!model) return;
    const double now = engine().clock().gameTime();
    const float step = static_cast<float>(engine().clock().frameDelta() / AimSeconds);
    const bool aimed = player && player->aiming() && !player->dead();
    aimAmount = std::clamp(aimAmount + (aimed ? step : -step), 0.0f, 1.0f);
    // The reload dips the weapon out of view and back, smoothly at both ends.
    const float dip = std::sin(glm::pi<float>() * reloadProgressAt(now));
    if (modelShowsActions)
        pose(*model, 0.0f, 0.0f, aimShown());
    else
        pose(*model, kickAt(now), dip, aimShown());
}

glm::vec3 WeaponHandler::spreadDirection(glm::vec3 sights) {
    const float widest = spread * (player && player->aiming() ? AimedSpread : 1.0f);
    if (widest <= 0.0f) return sights;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Uniform over the cone's disc: more shots near the middle of the sights than at the rim.
    const float off = glm::radians(widest) * std::sqrt(unit(scatter));
    const float around = glm::two_pi<float>() * unit(scatter);
    const glm::vec3 helper =
        std::abs(sights.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 side = glm::normalize(glm::cross(sights, helper));
    const glm::vec3 up = glm::cross(side, sights);
    const glm::vec3 tilt = side * std::cos(around) + up * std::sin(around);
    return glm::normalize(sights * std::cos(off) + tilt * std::sin(off));
}

void WeaponHandler::Reload() {
    if (isReloading || unarmed || !usesAmmunition || isGrenade || !isActiveAndEnabled()) return;
    if (roundsInMagazine >= magazineSize || ammunition <= 0) return;
    startSequence(ReloadSequence());
}

Sequence WeaponHandler::ReloadSequence() {
    isReloading = true;
    reloadStartTime = engine().clock().gameTime();
    co_await wait(reloadTime);
    const int taken = std::min({roundsPerReload, magazineSize - roundsInMagazine, ammunition});
    roundsInMagazine += std::max(0, taken);
    ammunition -= std::max(0, taken);
    isReloading = false;
}

void WeaponHandler::CancelPull() {
    stopAllSequences();
    isReloading = false;
}

}  // namespace mg
