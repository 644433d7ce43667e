#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/placed_shape.hpp"
#include "gameplay/player/movement_control.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

template <class T>
int countBelow(const SceneObject& root) {
    int count = root.get<T>() ? 1 : 0;
    for (const auto& child : root.children()) count += countBelow<T>(*child);
    return count;
}

int objectsBelow(const SceneObject& root, bool (*match)(const SceneObject&)) {
    int count = match(root) ? 1 : 0;
    for (const auto& child : root.children()) count += objectsBelow(*child, match);
    return count;
}

// Enemies per layout, layout 1 first, as the mission counts them.
constexpr int EnemyTable[] = {2,  5, 6, 6, 5, 7, 5,  4, 3,  4,  5,  7,  6,  8,  5,
                              10, 3, 5, 9, 6, 8, 10, 8, 10, 10, 10, 15, 13, 16, 20};

// The solids of a layout as the collision world places them.
void collectSolids(const SceneObject& object, std::vector<PlacedShape>& solids) {
    if (const auto* collider = object.get<Collider>();
        collider && collider->layer == collision::Level) {
        PlacedShape placed = PlacedShape::of(collider->shape, object.transform.localScale);
        placed.place(object.worldPosition(), object.transform.rotation, collider->shape.center);
        solids.push_back(placed);
    }
    for (const auto& child : object.children()) collectSolids(*child, solids);
}

void collectEnemyFeet(const SceneObject& object, std::vector<glm::vec3>& feet) {
    if (object.get<EnemyHealth>()) feet.push_back(object.worldPosition());
    for (const auto& child : object.children()) collectEnemyFeet(*child, feet);
}

}  // namespace

// Every layout holds exactly its table's enemies (the mission is won when the count reaches
// the table's total) and the two reference points the mission start places the player by;
// all thirty are in the scene, inactive but for the one being played.
TEST(LevelLayouts, HoldTheirEnemiesAndReferencePoints) {
    MissionRun run;
    run.store.setInt("currentLevel", 3);
    run.startGame();
    const auto& levels = run.game().levels;
    ASSERT_EQ(levels.size(), std::size(EnemyTable));
    for (int layout = 1; layout <= GameManager::LayoutCount; ++layout) {
        SCOPED_TRACE(layout);
        const SceneObject& root = *levels[static_cast<std::size_t>(layout - 1)];
        EXPECT_EQ(root.name, "levels[" + std::to_string(layout - 1) + "]");
        EXPECT_EQ(root.activeSelf(), layout == 3);
        EXPECT_EQ(countBelow<EnemyHealth>(root), EnemyTable[layout - 1]);
        EXPECT_EQ(GameManager::enemiesInLayout(layout), EnemyTable[layout - 1]);
        EXPECT_EQ(
            objectsBelow(root, [](const SceneObject& o) { return o.tag == "PlayerPosition"; }), 1);
        EXPECT_EQ(
            objectsBelow(root, [](const SceneObject& o) { return o.name == "PlayerSpawnPoint"; }),
            1);
    }
}

// Nobody starts inside a wall: every soldier and the player stand clear of every solid of
// their layout, from the ankles to the head.
TEST(LevelLayouts, EveryoneStartsInTheOpen) {
    MissionRun run;
    run.startGame();
    constexpr float Clearance = 0.3f;
    for (int layout = 1; layout <= GameManager::LayoutCount; ++layout) {
        SCOPED_TRACE(layout);
        const SceneObject& root = *run.game().levels[static_cast<std::size_t>(layout - 1)];
        std::vector<PlacedShape> solids;
        collectSolids(root, solids);
        std::vector<glm::vec3> feet;
        collectEnemyFeet(root, feet);
        for (const auto& child : root.children())
            if (child->tag == "PlayerPosition")
                feet.push_back(child->worldPosition() -
                               glm::vec3(0.0f, 0.5f * MovementControl::CapsuleHeight, 0.0f));
        for (const glm::vec3 standing : feet)
            for (const float height : {0.3f, 0.9f, 1.6f})
                for (const PlacedShape& solid : solids)
                    EXPECT_GE(solid.distanceTo(standing + glm::vec3(0.0f, height, 0.0f)), Clearance)
                        << "at " << standing.x << ", " << standing.z << " near the solid at "
                        << solid.position.x << ", " << solid.position.y << ", " << solid.position.z;
    }
}

}  // namespace mg
