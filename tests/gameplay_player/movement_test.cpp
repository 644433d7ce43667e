/*
 * Checks that the player's capsule is stopped by walls but slides along them, and that walking,
 * falling and jumping match the movement constants. Input is set again before every frame while
 * moving, and results are read from the player's position, which is the capsule's centre: standing
 * on the floor means y = 0.9. The wall test follows the closest approach over the whole run, so
 * passing through and coming back would be caught.
 */
#include <gtest/gtest.h>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

constexpr float WallFace = -3.0f;  // the near face of the wall ahead of the player
constexpr float Thickness = 0.2f;

TEST(MovementControl, SlidesAlongAWallAndNeverPassesThroughIt) {
    struct Case {
        const char* what;
        glm::vec2 move;
        bool sprint;
        float yaw;
        float minSlide;  // how far along the wall it must get, in x
    };
    // Heading straight at the wall gives no sideways travel, and the slightly negative minimum
    // lets an x of exactly 0 pass the strict comparison. A yaw of -45 turns right, so walking
    // ahead then slides towards +x, as the slantwise walk does.
    const Case cases[] = {
        {"walking straight at it", {0.0f, 1.0f}, false, 0.0f, -0.01f},
        {"sprinting straight at it", {0.0f, 1.0f}, true, 0.0f, -0.01f},
        {"walking at it slantwise", {1.0f, 1.0f}, false, 0.0f, 4.0f},
        {"turned 45 degrees, walking ahead", {0.0f, 1.0f}, true, -45.0f, 6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerScene scene;
        scene.start([](Engine& e) {
            // The wall's size is given in full, so its centre lies half a thickness behind the
            // near face.
            PlayerScene::wall(e, {0.0f, 1.5f, WallFace - 0.5f * Thickness},
                              {60.0f, 3.0f, Thickness});
        });
        scene.player->look->horizontalAngle = c.yaw;
        float nearest = 0.0f;
        for (int frame = 0; frame < 180; ++frame) {
            scene.player->input.move = c.move;
            scene.player->input.sprint = c.sprint;
            scene.frames(1);
            nearest = std::min(nearest, scene.player->position().z);
        }
        const glm::vec3 end = scene.player->position();
        // The centre must stay one radius from the face, here z = -3 plus the radius, with 0.02
        // allowed for contact.
        EXPECT_GE(nearest, WallFace + MovementControl::CapsuleRadius - 0.02f);
        EXPECT_GT(end.x, c.minSlide);
        EXPECT_NEAR(end.y, 0.9f, 0.05f) << "it stays on the floor";
        EXPECT_TRUE(scene.player->movement->grounded());
    }
}

TEST(MovementControl, WalksAtItsSpeedsFallsToTheFloorAndJumps) {
    PlayerScene scene;
    scene.start();
    MovementControl& movement = *scene.player->movement;
    // The fall of 3.1 takes about 0.8 seconds under gravity, so 1.5 seconds leaves time to settle.
    scene.player->object().transform.position = {0.0f, 4.0f, 0.0f};
    scene.run(1.5);
    EXPECT_NEAR(scene.player->position().y, 0.9f, 0.05f);
    EXPECT_TRUE(movement.grounded());

    for (const bool sprint : {false, true}) {
        SCOPED_TRACE(sprint);
        const glm::vec3 from = scene.player->position();
        for (int frame = 0; frame < 60; ++frame) {
            scene.player->input.move = {0.0f, 1.0f};
            scene.player->input.sprint = sprint;
            scene.frames(1);
        }
        // Sixty frames make one second, so the distance walked towards -z equals the speed.
        const float expected = sprint ? movement.sprintSpeed : MovementControl::WalkSpeed;
        EXPECT_NEAR(from.z - scene.player->position().z, expected, 0.15f);
    }
    scene.player->input.move = {};

    // Set once, for a single jump; the 90 frames cover both the rise and the landing checked at
    // the end.
    scene.player->input.jump = true;
    float highest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        scene.frames(1);
        highest = std::max(highest, scene.player->position().y);
    }
    // The height a launch speed v reaches under gravity is v squared over 2g; a speed of 5 would
    // give about 1.27.
    const float rise = MovementControl::JumpSpeed * MovementControl::JumpSpeed / (2 * 9.81f);
    EXPECT_NEAR(highest - 0.9f, rise, 0.1f);
    EXPECT_NEAR(scene.player->position().y, 0.9f, 0.05f);
}

}  // namespace
}  // namespace mg::test
