#include "frontend/gyro_sensor.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace mg {
namespace {

// A quarter turn a second, held for a fifth of a second: 18 degrees. Held in landscape the
// device's x points up the screen and its y to the left (its right edge up) or right (its
// left edge up); turning clockwise about the screen's up axis turns the view right, tilting
// the top of the screen towards the player looks up.
TEST(GyroSensor, TurnsAsThePlayerHoldsThePhone) {
    struct Case {
        std::array<float, 3> rates;
        SDL_DisplayOrientation orientation;
        glm::vec2 degrees;
    };
    constexpr float Quarter = glm::half_pi<float>();
    const Case cases[] = {
        {{-Quarter, 0, 0}, SDL_ORIENTATION_LANDSCAPE, {18, 0}},
        {{0, -Quarter, 0}, SDL_ORIENTATION_LANDSCAPE, {0, 18}},
        {{Quarter, 0, 0}, SDL_ORIENTATION_LANDSCAPE_FLIPPED, {18, 0}},
        {{0, Quarter, 0}, SDL_ORIENTATION_LANDSCAPE_FLIPPED, {0, 18}},
        {{-Quarter, 0, 0}, SDL_ORIENTATION_UNKNOWN, {18, 0}},
        {{0, 0, Quarter}, SDL_ORIENTATION_LANDSCAPE, {0, 0}},  // a roll turns nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.rates[0] << " " << c.rates[1]
                                        << " " << c.rates[2]);
        const glm::vec2 turn = GyroSensor::turnOf(c.rates, 0.2, c.orientation);
        EXPECT_NEAR(turn.x, c.degrees.x, 1e-3f);
        EXPECT_NEAR(turn.y, c.degrees.y, 1e-3f);
    }
}

}  // namespace
}  // namespace mg
