/*
 * Builds a small scene, a player on a floor with two on-screen buttons, for tests that drive it by
 * touch. The constructor puts the fixture's own store, save and input where the game looks them
 * up, start() registers and loads the scene, and frames() steps it. Until start() has run, player,
 * touch and fireButton are null, so yaw() and pitch() must not be called before it.
 */
#include "controls_fixture.hpp"

#include <vector>

#include "balance/weapon_catalogue.hpp"
#include "content/world/player_object.hpp"
#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/ui_layout.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg::test {

namespace {

constexpr double Frame = 1.0 / 60.0;

// Screen points count y downward and the layout counts it upward, so y is mirrored on a height of
// 1080: (1600, 700) becomes (1600, 380).
Place placeAt(glm::vec2 screenAt) {
    return Place::at({0.0f, 0.0f}, {screenAt.x, 1080.0f - screenAt.y}, {220, 220});
}

}  // namespace

ControlsScene::ControlsScene() {
    Prefs::bind(&store);
    SaveManager::Instance = &save;
    engine.services().input = &input;
    engine.services().ui = &ui;
}

ControlsScene::~ControlsScene() {
    // Both globals point at members of this fixture and would dangle once those are destroyed.
    Prefs::bind(nullptr);
    SaveManager::Instance = nullptr;
}

void ControlsScene::start() {
    engine.registerScene("Game", [this](Engine& e) {
        PhysicsWorld::create(e);
        SceneObject& floor = e.createObject("Floor");
        floor.transform.position = {0.0f, -0.5f, 0.0f};
        floor.add<Collider>(CollisionShape::box({100.0f, 0.5f, 100.0f}), collision::Level, false);
        const auto& catalogue = weaponCatalogue();
        player = &buildPlayerObject(e, std::vector<Weapon>(catalogue.begin(), catalogue.end()));
        player->object().transform.position = {0.0f, 0.9f, 0.0f};
        touch = player->object().get<TouchControls>();

        SceneObject& canvas = widgets::canvas(e, "Canvas");
        fireButton = &widgets::button(canvas, "FireButton", placeAt(FireButtonAt), "fire", nullptr);
        widgets::button(canvas, "OtherButton", placeAt(OtherButtonAt), "other", nullptr);
        touch->fireButtons = {&fireButton->object()};
    });
    engine.loadScene("Game");
    frames(1);
}

void ControlsScene::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The widgets take the fingers first, so that the player's controls find them already
        // routed when the engine runs its frame. The input is closed last, after both have read
        // it.
        ui.update(input);
        engine.frame(Frame);
        input.endFrame();
    }
}

float ControlsScene::yaw() const {
    return player->look->horizontalAngle;
}

float ControlsScene::pitch() const {
    return player->look->verticalAngle;
}

}  // namespace mg::test
