#include <string>
#include <vector>

#include "balance/weapon_catalogue.hpp"
#include "content/hud/mini_map.hpp"
#include "content/scenes/audio_manager_object.hpp"
#include "content/scenes/game_scene_parts.hpp"
#include "content/scenes/rewarded_offers.hpp"
#include "content/scenes/scenes.hpp"
#include "content/world/level_layouts.hpp"
#include "content/world/player_object.hpp"
#include "gameplay/autoplay/autoplay_bot.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/widget_factory.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

namespace {

// The first-person models of the scoped rifles, as the player's builder names them.
SceneObject* weaponModel(const Engine& engine, const char* name) {
    return engine.findPath(name, true);
}

void setMissionClips(Engine& engine, GameManager& game) {
    AudioBackend* audio = engine.services().audio;
    if (!audio) return;
    game.gameplay_1 = &audio->loadClip(sounds::musicMissionClosing);
    game.gameplay_2 = &audio->loadClip(sounds::musicVictory);
    game.headshot = &audio->loadClip(sounds::headshot);
    game.gameOver = &audio->loadClip(sounds::gameOver);
    game.getReady = &audio->loadClip(sounds::getReady);
    game.medicKit = &audio->loadClip(sounds::adrenalineReminder);
}

}  // namespace

// The mission: the collision world, the player, the thirty layouts (the mission controller
// activates one), the HUD and every mission panel, the free-gadget offers, the audio
// manager, and the bot that can take over the player.
void buildGameScene(Engine& engine) {
    PhysicsWorld::create(engine);
    const auto& catalogue = weaponCatalogue();
    FirstPersonPlayer& player =
        buildPlayerObject(engine, std::vector<Weapon>(catalogue.begin(), catalogue.end()));
    addAudioManager(engine, sounds::musicMission);
    std::vector<SceneObject*> levels = buildLevelLayouts(engine);

    auto& game = engine.createObject("GameManager").add<GameManager>();
    game.fpsPlayer = &player;
    game.fpsCamera = player.look;
    game.mainCamera = player.camera->get<Camera>();
    game.sniper_1 = weaponModel(engine, "sniper_1");
    game.sniper_1_Updated = weaponModel(engine, "sniper_1_Updated");
    game.sniper_2 = weaponModel(engine, "sniper_2");
    game.sniper_2_Updated = weaponModel(engine, "sniper_2_Updated");
    setMissionClips(engine, game);
    game.levels = std::move(levels);

    SceneObject& canvas = widgets::canvas(engine, "GameCanvas");
    canvas.add<SafeArea>();        // the mini-map's frame; the HUD keeps clear with its own
    buildMiniMap(engine, canvas);  // under the HUD and the panels
    buildMissionHud(canvas, game, player);
    buildMissionPanels(canvas, game);
    buildMissionRewardedOffers(canvas, game);

    // Off until the harness or the command line hands the player to it.
    auto& bot = player.object().add<AutoplayBot>();
    bot.useAdrenaline = [&game] { game._MedicKitButton(); };
    bot.setEnabled(false);
}

}  // namespace mg
