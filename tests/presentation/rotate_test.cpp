/*
 * Lets a Rotate component run for one second of engine time and compares the model's rotation, as
 * an angle and an axis, with a table of settings.
 */
#include "presentation/rotate.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.hpp"

namespace mg {
namespace {

TEST(Rotate, TurnsAboutTheFirstSetAxisAtItsSpeedInGameTime) {
    struct Case {
        const char* what;
        bool x, y, z;
        double timeScale;
        glm::vec3 axis;  // expected; zero for no turn
        float degrees;
    };
    // The speed is left at its default: 20 frames of 0.05 s at 50 degrees a second give 50
    // degrees. With x and y both set only x turns the model, and a time scale of 0 leaves it
    // still.
    const Case cases[] = {
        {"y by default", false, true, false, 1.0, {0, 1, 0}, 50.0f},
        {"x before y", true, true, false, 1.0, {1, 0, 0}, 50.0f},
        {"z alone", false, false, true, 1.0, {0, 0, 1}, 50.0f},
        {"no axis", false, false, false, 1.0, {0, 0, 0}, 0.0f},
        {"paused", false, true, false, 0.0, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        SceneObject& model = engine.createObject("model");
        Rotate& rotate = model.add<Rotate>();
        rotate.x_Axis = c.x;
        rotate.y_Axis = c.y;
        rotate.z_Axis = c.z;
        engine.clock().setTimeScale(c.timeScale);
        for (int i = 0; i < 20; ++i) engine.frame(0.05);  // one second, in frames

        const glm::quat turned = model.transform.rotation;
        EXPECT_NEAR(glm::degrees(glm::angle(turned)), c.degrees, 0.5f);
        // A rotation of zero has no meaningful axis. For unit vectors the dot product is 1 only
        // when they point the same way, so a turn in the wrong direction gives -1 and fails.
        if (c.degrees > 0.0f) {
            EXPECT_NEAR(glm::dot(glm::axis(turned), c.axis), 1.0f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace mg
