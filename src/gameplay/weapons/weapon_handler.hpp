#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/physics/collision_layers.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class PhysicsWorld;
class RenderShape;
struct RayHit;
struct Weapon;

// One weapon in the player's hands (or the bare hands, or the grenade): its ammunition,
// its magazine and reload, and how it shoots. Its object is active only while the weapon
// is in hand; shots leave from the player's eye along the camera's line of sight, where the
// sights are, whatever pose the model in hand shows (kick, reload).
//
// Every frame of an active handler, in auto-shoot mode with an assault weapon selected in
// the game scene, a ray along the sights that meets an enemy hit zone turns the crosshair
// red and pulls the trigger.
//
// Each shot shows its muzzle flash, a tracer and a mark where it lands; the model in hand
// kicks back with every shot, dips through the reload and, while the player aims, comes up
// with its sights on the line of sight over a short blend.
class WeaponHandler : public Component {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr double KickRecoverySeconds = 0.12;

    // The inventory's flags for this slot.
    bool owned = false;
    bool cyclable = true;
    bool unarmed = false;
    bool usesAmmunition = true;  // a gun or the grenade; false for bare hands
    bool scoped = false;         // a sniper rifle: aiming looks through its scope
    bool isGrenade = false;      // thrown by the inventory, never fired
    // The model's own clips show the kick and the reload; the handler then only brings its
    // sights to the eye.
    bool modelShowsActions = false;

    int ammunition = 0;  // carried besides the magazine
    int maxAmmunition = 0;
    int roundsInMagazine = 0;

    // The statistics that InitializeWeapon copies from a weapon record.
    int damage = 10;
    float reloadTime = 1.5f;
    float zoomedFieldOfView = 40.0f;
    int magazineSize = 30;
    int roundsPerReload = 30;
    float fireRate = 0.1f;  // seconds between shots
    float range = 100.0f;
    float spread = 2.0f;  // greatest angle off the sights from the hip, degrees
    // The recoil of a shot, which the view shows and then settles from back onto the aim.
    float kickUp = 0.5f;     // degrees the view jolts up per shot
    float kickSide = 0.2f;   // degrees it may swing either way per shot
    float climbSide = 0.1f;  // degrees more to the right per shot while view climb is on
    static constexpr float AimedSpread = 0.3f;  // share of the spread left when aiming
    bool viewClimb = true;

    std::uint32_t bulletMask = collision::BulletMask;
    FirstPersonPlayer* player = nullptr;

    // Copies the statistics of weapons[currentIndex] (a weapon is being drawn).
    void InitializeWeapon(const std::vector<Weapon>& weapons, int currentIndex);
    // The fire operation: a shot leaves if the weapon is ready, the fire rate allows it and
    // the magazine holds a round; an empty magazine starts a reload instead.
    void Fire();
    // Refills the magazine from the carried rounds after the reload time.
    void Reload();
    // Stops what the weapon was in the middle of (a reload): it is being put away.
    void CancelPull();

    bool reloading() const { return isReloading; }
    bool ready() const;  // in hand, not reloading, and the fire rate allows a shot
    int shotsFired() const { return shots; }
    glm::vec3 forward() const;  // where its shots go: the player's line of sight
    // The recoil still showing at game time now: 1 at a shot, 0 once recovered.
    float kickAt(double now) const;
    // How far the reload has gone at game time now, 0 to 1 (0 when not reloading).
    float reloadProgressAt(double now) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    Sequence ReloadSequence();
    float aimShown() const;  // how far the model has come up to the aim, eased, 0 to 1
    void AutoShoot();
    void Shoot();
    void showShot(glm::vec3 rangeEnd, const RayHit* hit);
    glm::vec3 spreadDirection(glm::vec3 sights);
    PhysicsWorld* physics();

    PhysicsWorld* world = nullptr;
    RenderShape* model = nullptr;  // the weapon's look in hand
    double lastShotTime = -1.0e9;
    double reloadStartTime = 0.0;
    bool isReloading = false;
    int shots = 0;
    float aimAmount = 0.0f;  // 0 at the hip, 1 aimed
    // Its own draws, so that shooting never takes a value queued for the game's rewards;
    // seeded from the game's generator when the weapon is created.
    std::minstd_rand scatter;
};

}  // namespace mg
