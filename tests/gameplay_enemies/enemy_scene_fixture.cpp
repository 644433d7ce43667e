/*
 * Builds a small engine scene for enemy tests and steps it at a fixed frame length. The
 * constructor binds the static hooks and preferences, registers a callback that lays the floor,
 * places the player and runs the test's builder, then loads the scene and runs one frame, so a
 * test starts with its objects already in play. The destructor clears those static bindings, so
 * two such scenes must not overlap in life.
 */
#include "gameplay_enemies/enemy_scene_fixture.hpp"
#include "frame_count.hpp"

#include <stdexcept>

#include "balance/weapon_catalogue.hpp"
#include "content/world/player_object.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/movement_control.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

SceneObject& addWall(SceneObject& level, glm::vec3 centre, glm::vec3 halfExtents) {
    SceneObject& wall = level.createChild("Wall");
    wall.transform.position = centre;
    wall.add<Collider>(CollisionShape::box(halfExtents), collision::Level, false);
    return wall;
}

EnemyScene::EnemyScene(const Builder& build, glm::vec3 playerFeet, Player kind) {
    MissionHooks::setLive(&mission);
    EnemyAi::setGlobalEnabled(true);
    Prefs::bind(&prefs);
    prefs.setInt(keys::weaponUnlockedKey(0), 1);
    prefs.setInt(keys::selectedWeaponIndex, 0);
    // The arguments are copied into the callback, while members are reached through `this`, so the
    // scene object must stay at one address.
    engine.registerScene("Game", [&, build, playerFeet, kind](Engine& e) {
        world = &PhysicsWorld::create(e);
        SceneObject& level = e.createObject("Level");
        // The centre at -0.5 plus a half height of 0.5 puts the walking surface at y = 0.
        addWall(level, {0.0f, -0.5f, 0.0f}, {60.0f, 0.5f, 60.0f}).name = "Floor";
        if (kind == Player::Armed) {
            const auto& catalogue = weaponCatalogue();
            player = &buildPlayerObject(e, std::vector<Weapon>(catalogue.begin(), catalogue.end()));
        } else {
            player = &e.createObject(FirstPersonPlayer::ObjectName).add<FirstPersonPlayer>();
        }
        // The object's position is the capsule's centre, half its height above the feet.
        player->object().transform.position =
            playerFeet + glm::vec3(0.0f, 0.5f * MovementControl::CapsuleHeight, 0.0f);
        build(e, level);
    });
    engine.loadScene("Game");
    engine.frame(Frame);
}

EnemyScene::~EnemyScene() {
    MissionHooks::setLive(nullptr);
    Prefs::bind(nullptr);
    EnemyAi::setGlobalEnabled(true);
}

void EnemyScene::run(double seconds) {
    for (int i = 0, frames = framesIn(seconds, Frame); i < frames; ++i) engine.frame(Frame);
}

// Throws instead of returning null, so callers can chain on the result.
SceneObject& EnemyScene::find(std::string_view path) const {
    SceneObject* found = engine.findPath(path, true);
    if (!found) throw std::runtime_error("no object at " + std::string(path));
    return *found;
}

}  // namespace mg
