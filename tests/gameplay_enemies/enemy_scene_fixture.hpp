#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/mission_hooks.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"

namespace mg {

class FirstPersonPlayer;
class PhysicsWorld;

// The mission as the enemies see it: each report, in order.
class RecordingMission : public MissionHooks {
public:
    std::vector<std::string> calls;
    int kills = 0;
    int headShots = 0;

    void OnEnemyKilled() override {
        ++kills;
        calls.emplace_back("OnEnemyKilled");
    }
    void ShowScope() override {}
    void HideScope() override {}
    void UpdateText() override {}
    void ShowHeadShotText() override { calls.emplace_back("ShowHeadShotText"); }
    void HideHeadShotText() override { calls.emplace_back("HideHeadShotText"); }
    void AddHeadShot() override {
        ++headShots;
        calls.emplace_back("AddHeadShot");
    }
    void ShowAlert(bool) override {}
    void ToggleFireButtons() override {}
    void SetCrossHairColor(Color) override {}
    void ReviveFinished() override {}
};

// A flat floor with a physics world, a player standing at `playerFeet` looking along -z,
// and whatever the test builds on top; the recording mission is live while it exists. The
// player is a bare character (hit points, position, shots) unless armed: then it is the
// game's full player, owning the starting rifle, on a preference store of its own.
class EnemyScene {
public:
    using Builder = std::function<void(Engine&, SceneObject& level)>;
    enum class Player { Bare, Armed };
    static constexpr double Frame = 1.0 / 60.0;

    explicit EnemyScene(const Builder& build, glm::vec3 playerFeet = glm::vec3(0.0f),
                        Player kind = Player::Bare);
    ~EnemyScene();
    EnemyScene(const EnemyScene&) = delete;
    EnemyScene& operator=(const EnemyScene&) = delete;

    void run(double seconds);
    SceneObject& find(std::string_view path) const;  // fails the test when absent

    MemoryPreferenceStore prefs;
    Engine engine;
    RecordingMission mission;
    FirstPersonPlayer* player = nullptr;
    PhysicsWorld* world = nullptr;
};

// A box of level geometry under `level`.
SceneObject& addWall(SceneObject& level, glm::vec3 centre, glm::vec3 halfExtents);

}  // namespace mg
