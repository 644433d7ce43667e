#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/world/shape_instancer.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/placed_shape.hpp"
#include "gameplay/player/movement_control.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/engine/render_shape.hpp"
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

// Every level solid with its look, in the solid's own frame.
void checkLooksFillColliders(const SceneObject& object, int& checked) {
    const auto* collider = object.get<Collider>();
    const auto* look = object.get<RenderShape>();
    if (collider && look && collider->layer == collision::Level &&
        collider->shape.kind == CollisionShape::Kind::Box) {
        SCOPED_TRACE(object.name);
        ++checked;
        // Posts, frames and rims may stand a few centimetres proud of the box.
        constexpr float Proud = 0.05f;
        const ShapeBounds seen = ShapeInstancer::bounds(*look, glm::mat4(1.0f));
        const glm::vec3 low = collider->shape.center - collider->shape.halfExtents;
        const glm::vec3 high = collider->shape.center + collider->shape.halfExtents;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(seen.min[axis], low[axis] - Proud) << axis;
            EXPECT_LE(seen.max[axis], high[axis] + Proud) << axis;
            // And it fills the box: no invisible wall beside a prop.
            EXPECT_LE(seen.min[axis], low[axis] + Proud) << axis;
            EXPECT_GE(seen.max[axis], high[axis] - Proud) << axis;
        }
    }
    for (const auto& child : object.children()) checkLooksFillColliders(*child, checked);
}

}  // namespace

// What stops the player and the bullets is where the player sees something: every level
// solid's look, props included (sandbags, crates, drums, fences), fills its collider's box.
TEST(LevelLayouts, EverySolidIsDrawnWhereItsColliderIs) {
    MissionRun run;
    run.startGame();
    for (int layout = 1; layout <= GameManager::LayoutCount; ++layout) {
        SCOPED_TRACE(layout);
        int checked = 0;
        checkLooksFillColliders(*run.game().levels[static_cast<std::size_t>(layout - 1)], checked);
        EXPECT_GT(checked, 4);
    }
}

// Every layout's builder places exactly the mission table's enemies (the mission is won when the
// count reaches the table's total) and the two reference points the mission start places the player
// by; all thirty are in the scene, inactive but for the one being played.
TEST(LevelLayouts, HoldTheirEnemiesAndReferencePoints) {
    MissionRun run;
    run.store.setInt("currentLevel", 3);
    run.startGame();
    const auto& levels = run.game().levels;
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(GameManager::LayoutCount));
    for (int layout = 1; layout <= GameManager::LayoutCount; ++layout) {
        SCOPED_TRACE(layout);
        const SceneObject& root = *levels[static_cast<std::size_t>(layout - 1)];
        EXPECT_EQ(root.name, "levels[" + std::to_string(layout - 1) + "]");
        EXPECT_EQ(root.activeSelf(), layout == 3);
        EXPECT_EQ(countBelow<EnemyHealth>(root), GameManager::enemiesInLayout(layout));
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
