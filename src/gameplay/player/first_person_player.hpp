#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "gameplay/player/player_input.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class Engine;
class FadeOverlay;
class LookControl;
class MovementControl;
class SceneObject;
class WeaponInventory;

// The player character: hit points, aiming, and the parts that move, turn, fight and fade
// the screen. Its object is the player's capsule (position = the capsule's centre); the
// camera child named CameraName turns with the vertical look angle and carries the weapons.
//
// Every frame, unless the scene is the tutorial, it tells the mission whether the player
// aims down the sights (the sniper scope). At 0 hit points the player is down: it stops
// moving, turning and firing, and its body may tip, until the mission revives it.
class FirstPersonPlayer : public Component {
public:
    static constexpr const char* ObjectName = "Player";
    static constexpr const char* CameraName = "mainCamera";
    static constexpr float FullHitPoints = 100.0f;
    static constexpr float EyeHeight = 0.8f;  // above the capsule's centre

    float hitPoints = FullHitPoints;
    MovementControl* movement = nullptr;
    LookControl* look = nullptr;
    WeaponInventory* inventory = nullptr;
    FadeOverlay* fade = nullptr;
    SceneObject* fadeOverlayObject = nullptr;
    SceneObject* camera = nullptr;  // the mainCamera child
    PlayerInput input;
    // The body stays upright while frozen; it is released when the player goes down.
    bool rotationFrozen = true;

    // The first live player of the engine's scene, or nullptr.
    static FirstPersonPlayer* find(const Engine& engine);

    bool aiming() const;
    bool dead() const { return hitPoints <= 0.0f; }
    // The last hit taken, for the HUD's damage warning: its game time, and where the shot
    // came from when the one who fired is known.
    struct HitTaken {
        double time = -1.0e9;
        std::optional<glm::vec3> from;
    };

    // The damage entry: refreshes the mission's HUD first (the mission's hook), adds the
    // damage of the higher levels, takes the damage, then refreshes the HUD again so that
    // it shows the hit points left after this hit. `from` is the shooter's position.
    void ApplyDamage(float amount, std::optional<glm::vec3> from = std::nullopt);
    const HitTaken& lastHitTaken() const { return lastHit; }
    // The extra damage per hit above level 30: one flat step for every such level.
    static float damageByLevel(int level);

    glm::vec3 position() const;     // the capsule's centre, in the world
    glm::vec3 eyePosition() const;  // where the view and the shots start
    glm::vec3 forward() const;      // where the camera looks

    // Gunfire that enemies can hear: the game time of the player's last shot.
    void noteShot();
    double lastShotTime() const { return lastShot; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void goDown();

    double lastShot = -1.0e9;
    HitTaken lastHit;
    float tipped = 0.0f;  // degrees a downed body leans
};

}  // namespace mg
