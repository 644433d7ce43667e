#include <string>

#include "app/game_host.hpp"
#include "app/script_errors.hpp"
#include "app/script_numbers.hpp"
#include "app/script_runner.hpp"
#include "platform/input/input.hpp"
#include "platform/services/haptics.hpp"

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
    // The system sends the game to the background, or brings it back, through the window's
    // own event queue.
    commands["app"] = [this](const ScriptLine& l) {
        needWords(l, 2, "app background|foreground");
        WindowSession* window = host.frontend();
        if (!window) throw ScriptError("app needs --window");
        window->sendToBackground(onOff(l[1], "background", "foreground"));
    };
}

bool ScriptRunner::phoneQuery(const ScriptLine& l) {
    if (l.size() >= 2 && l[1] == "drawn") {
        // print drawn: the frames the window has drawn; expect drawn N: how many since.
        if (!host.frontend()) throw ScriptError("frames are shown only with --window");
        if (l[0] == "print") {
            shownAtPrint = host.framesShown();
            out << shownAtPrint << "\n";
            return true;
        }
        needWords(l, 3, "expect drawn N");
        const long since = host.framesShown() - shownAtPrint;
        if (since != count(l[2])) throw ExpectFailure("actual: " + std::to_string(since));
        return true;
    }
    if (l.size() < 2 || l[1] != "vibrations") return false;
    const CountingHaptics* haptics = host.countedHaptics();
    if (!haptics) throw ScriptError("vibrations are counted only under a script");
    if (l[0] == "print") {
        out << haptics->pulses() << "\n";
        return true;
    }
    needWords(l, 3, "expect vibrations N");
    if (haptics->pulses() != count(l[2]))
        throw ExpectFailure("actual: " + std::to_string(haptics->pulses()));
    return true;
}

}  // namespace mg
