#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/mission_hooks.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "player_data/save_manager.hpp"
#include "player_data/weapon.hpp"

namespace mg {
class EnemyHealth;
class FirstPersonPlayer;
class WeaponHandler;
}  // namespace mg

namespace mg::test {

constexpr double Frame = 1.0 / 60.0;

// Writes down what the gameplay layer reports to the mission. The fire buttons' state is
// worked out as the mission does it (hidden in auto-shoot with an assault weapon selected)
// at the moment of each refresh, so a test can follow them without the HUD.
class RecordingHooks : public MissionHooks {
public:
    RecordingHooks() { setLive(this); }
    ~RecordingHooks() { setLive(nullptr); }

    std::vector<std::string> calls;
    std::vector<bool> fireButtonsShown;
    std::vector<bool> alerts;  // the isMedicKitButton of each
    std::vector<Color> crossHairColors;
    std::vector<float> hitPointsAtRefresh;
    std::function<float()> hitPoints;  // read at each UpdateText
    int kills = 0;
    int headShots = 0;

    int count(const std::string& call) const;

    void OnEnemyKilled() override;
    void ShowScope() override { calls.push_back("ShowScope"); }
    void HideScope() override { calls.push_back("HideScope"); }
    void UpdateText() override;
    void ShowHeadShotText() override { calls.push_back("ShowHeadShotText"); }
    void HideHeadShotText() override { calls.push_back("HideHeadShotText"); }
    void AddHeadShot() override { ++headShots; }
    void ShowAlert(bool isMedicKitButton) override;
    void ToggleFireButtons() override;
    void SetCrossHairColor(Color color) override { crossHairColors.push_back(color); }
    void ReviveFinished() override { calls.push_back("ReviveFinished"); }
};

// A small mission scene built in code: the physics world, a floor, the real player object
// standing at the origin and facing -z, the catalogue (or given records) in its inventory.
// Preferences live in memory; the save record is a plain one with auto-shoot on.
class PlayerScene {
public:
    using Extra = std::function<void(Engine&)>;

    PlayerScene();
    ~PlayerScene();

    MemoryPreferenceStore store;
    SaveManager save;
    RecordingHooks hooks;
    Engine engine;
    std::vector<Weapon> weapons;
    FirstPersonPlayer* player = nullptr;

    // Loads the scene under sceneName, with extra objects, and runs its first frame.
    void start(const Extra& extra = {}, const std::string& sceneName = "Game");
    void run(double seconds);
    void frames(int count);

    WeaponHandler& slot(int index) const;

    // A level box (static collider) of the given size centred at center.
    static SceneObject& wall(Engine& engine, glm::vec3 center, glm::vec3 size);
    // A stand-in enemy with a health and one box hit zone of the given multiplier, its zone
    // centred at center; extra zones may be added with addZone.
    static EnemyHealth& enemy(Engine& engine, glm::vec3 center, float multiplier = 1.0f,
                              float hitPoints = 100.0f);
    static SceneObject& addZone(EnemyHealth& health, glm::vec3 offset, float multiplier);
};

}  // namespace mg::test
