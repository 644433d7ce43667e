/*
 * Sets up a player scene on in-memory preferences and a save record of its own, and records what
 * gameplay reports to the mission. The constructor binds both and copies the weapon catalogue,
 * after which a test may change preferences, save state or weapons. Next comes start, which builds
 * and loads the scene and runs one frame; player and slot can be used only once it has built the
 * player. The static helpers add walls and enemies, typically from the callback given to start.
 */
#include "player_scene_fixture.hpp"

#include <algorithm>
#include <cmath>

#include "balance/weapon_catalogue.hpp"
#include "content/world/player_object.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/weapon.hpp"
#include "presentation/scene_names.hpp"

namespace mg::test {

// Matches the whole string. Head shots and crosshair colours are kept in their own members, not in
// calls, so they count as 0 here.
int RecordingHooks::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingHooks::OnEnemyKilled() {
    ++kills;
    calls.push_back("OnEnemyKilled");
}

void RecordingHooks::UpdateText() {
    calls.push_back("UpdateText");
    // The reader is empty until start has finished; before that a refresh is logged without a
    // sample.
    if (hitPoints) hitPointsAtRefresh.push_back(hitPoints());
}

void RecordingHooks::ShowAlert(bool isMedicKitButton) {
    calls.push_back("ShowAlert");
    alerts.push_back(isMedicKitButton);
}

void RecordingHooks::ToggleFireButtons() {
    calls.push_back("ToggleFireButtons");
    // With no SaveManager, auto-shoot counts as off and the buttons show for whichever weapon is
    // selected.
    const bool autoShoot = SaveManager::Instance && SaveManager::Instance->state.autoShoot == 1;
    fireButtonsShown.push_back(!autoShoot ||
                               isSniperRifle(Prefs::getInt(keys::selectedWeaponIndex)));
}

PlayerScene::PlayerScene() {
    Prefs::bind(&store);
    SaveManager::Instance = &save;
    const auto& catalogue = weaponCatalogue();
    weapons.assign(catalogue.begin(), catalogue.end());
}

PlayerScene::~PlayerScene() {
    Prefs::bind(nullptr);
}

void PlayerScene::start(const Extra& extra, const std::string& sceneName) {
    // extra is captured by value because the default argument is a temporary that ends with the
    // call to start.
    engine.registerScene(sceneName, [this, extra](Engine& e) {
        PhysicsWorld::create(e);
        wall(e, {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
        player = &buildPlayerObject(e, weapons);
        // Standing on the floor: the capsule's centre is half its height up.
        player->object().transform.position = {0.0f, 0.9f, 0.0f};
        // Runs after the player is placed, so the callback may read the player's position or eye
        // height.
        if (extra) extra(e);
    });
    engine.loadScene(sceneName);
    engine.frame(Frame);
    // Looks player up at each call and holds no value, so samples follow the current hit points.
    hooks.hitPoints = [this] { return player->hitPoints; };
}

void PlayerScene::run(double seconds) {
    // Rounds to the nearest frame, so a quotient just under a whole number does not lose one: 0.5
    // s is 30 frames.
    frames(static_cast<int>(std::lround(seconds / Frame)));
}

void PlayerScene::frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(Frame);
}

// A bad index throws through at() instead of reading past the slots.
WeaponHandler& PlayerScene::slot(int index) const {
    return *player->inventory->slots.at(static_cast<std::size_t>(index));
}

SceneObject& PlayerScene::wall(Engine& engine, glm::vec3 center, glm::vec3 size) {
    SceneObject& box = engine.createObject("wall");
    box.transform.position = center;
    // Takes full sizes, unlike the half extents of a collision box: a size of 0.2 reaches 0.1 to
    // each side.
    box.add<Collider>(CollisionShape::box(0.5f * size), collision::Level, false);
    return box;
}

EnemyHealth& PlayerScene::enemy(Engine& engine, glm::vec3 center, float multiplier,
                                float hitPoints) {
    SceneObject& body = engine.createObject("enemy");
    body.transform.position = center;
    auto& health = body.add<EnemyHealth>();
    health.hitPoints = hitPoints;
    addZone(health, glm::vec3(0.0f), multiplier);
    return health;
}

SceneObject& PlayerScene::addZone(EnemyHealth& health, glm::vec3 offset, float multiplier) {
    // As a child of the enemy's object, the zone's position is an offset from that object.
    SceneObject& zone = health.object().createChild("zone");
    zone.tag = tags::enemyHitZone;
    zone.transform.position = offset;
    // Half extents of 0.3 make a cube 0.6 wide, so a zone centred at z = -10 has its near face at
    // -9.7.
    zone.add<Collider>(CollisionShape::box(glm::vec3(0.3f)), collision::HitZone, true);
    auto& hit = zone.add<EnemyHitZone>();
    hit.damageMultiplier = multiplier;
    // A plain pointer to a health owned by the parent object; several zones can lower the same
    // one.
    hit.health = &health;
    return zone;
}

}  // namespace mg::test
