#include "app/game_host.hpp"
#include "app/script_errors.hpp"
#include "app/script_numbers.hpp"
#include "app/script_runner.hpp"
#include "platform/input/input.hpp"

namespace mg {

namespace {

// Far more than a phone turns between two frames: a bound, not a limit a player meets.
constexpr double MostGyroDegrees = 3600.0;

}  // namespace

void ScriptRunner::registerPhoneCommands() {
    // The report reaches the game by the input path a gyroscope's does, so that a mission's
    // recording keeps it.
    commands["gyro"] = [this](const ScriptLine& l) {
        needWords(l, 3, "gyro X Y");
        const glm::vec2 degrees{
            static_cast<float>(scriptReal(l[1], -MostGyroDegrees, MostGyroDegrees)),
            static_cast<float>(scriptReal(l[2], -MostGyroDegrees, MostGyroDegrees))};
        host.input().turnDevice(degrees);
    };
}

}  // namespace mg
