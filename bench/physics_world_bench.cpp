#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "platform/engine/engine.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int Soldiers = 20;
constexpr int Walls = 40;

// A battlefield the size of the busiest layout: a floor, forty walls and crates, and twenty
// soldiers of six hit zones each walking in circles, as the queries of a frame see it.
class Battlefield {
public:
    Battlefield() {
        world = &PhysicsWorld::create(engine);
        box({0.0f, -0.5f, 0.0f}, {120.0f, 1.0f, 120.0f});
        for (int i = 0; i < Walls; ++i) {
            const float a = static_cast<float>(i) * 0.7f;
            const float distance = 8.0f + static_cast<float>(i);
            box({std::cos(a) * distance, 1.0f, std::sin(a) * distance}, {3.0f, 2.0f, 0.4f});
        }
        for (int i = 0; i < Soldiers; ++i) {
            SceneObject& soldier = engine.createObject("soldier");
            const glm::vec3 zones[] = {{0.0f, 1.7f, 0.0f}, {0.0f, 1.2f, 0.0f}, {-0.3f, 1.2f, 0.0f},
                                       {0.3f, 1.2f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, 0.9f, 0.0f}};
            for (const glm::vec3& at : zones) {
                SceneObject& zone = soldier.createChild("zone");
                zone.transform.position = at;
                zone.add<Collider>(CollisionShape::box(glm::vec3(0.15f)), collision::HitZone, true);
            }
            soldiers.push_back(&soldier);
        }
        engine.frame(Frame);
        march();
    }

    // Every soldier takes a step and the world learns that they moved, as at the start of
    // a new frame: the next query places them again.
    void march() {
        time += static_cast<float>(Frame);
        for (int i = 0; i < Soldiers; ++i) {
            const float a = time * 0.2f + static_cast<float>(i) * 0.31f;
            const float r = 10.0f + static_cast<float>(i);
            soldiers[static_cast<std::size_t>(i)]->transform.position = {r * std::cos(a), 0.0f,
                                                                         r * std::sin(a)};
        }
        world->syncColliders();
    }

    Engine engine;
    PhysicsWorld* world = nullptr;
    std::vector<SceneObject*> soldiers;

private:
    void box(glm::vec3 center, glm::vec3 size) {
        SceneObject& o = engine.createObject("wall");
        o.transform.position = center;
        o.add<Collider>(CollisionShape::box(0.5f * size), collision::Level, false);
    }
    float time = 0.0f;
};

// The first ray of a frame in which everyone moved (the player's bullet or auto-shoot ray
// across the field), with the soldiers' steps.
void BM_BulletRayAcrossTheField(benchmark::State& state) {
    Battlefield field;
    for (auto _ : state) {
        field.march();
        benchmark::DoNotOptimize(field.world->raycast({0.0f, 1.7f, 0.0f}, {1.0f, 0.0f, 0.3f},
                                                      150.0f, collision::BulletMask));
    }
}
BENCHMARK(BM_BulletRayAcrossTheField)->Unit(benchmark::kMicrosecond);

// A further ray in the same frame: the soldiers are already placed.
void BM_SightRayWithinAFrame(benchmark::State& state) {
    Battlefield field;
    for (auto _ : state)
        benchmark::DoNotOptimize(field.world->raycast({0.0f, 1.7f, 0.0f}, {1.0f, 0.0f, 0.3f}, 45.0f,
                                                      collision::SightMask));
}
BENCHMARK(BM_SightRayWithinAFrame)->Unit(benchmark::kMicrosecond);

// One character's step, sliding along a wall and standing on the floor.
void BM_CharacterStepAlongAWall(benchmark::State& state) {
    Battlefield field;
    const glm::vec3 at{8.0f, 0.9f, 0.5f};  // against the first wall
    for (auto _ : state)
        benchmark::DoNotOptimize(field.world->moveCharacter(at, {0.05f, -0.03f, -0.05f}, 0.4f, 1.8f,
                                                            collision::MovementMask));
}
BENCHMARK(BM_CharacterStepAlongAWall)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
