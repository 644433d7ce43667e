/*
 * Drives a gamepad from QA script lines and answers the print and expect lines about it.
 * padCommand turns the words of a line into calls on a ScriptPad, which sends them to the window
 * session when there is one and otherwise straight to the game's Input. padQuery reads the state
 * back from that Input in both cases. A ScriptPad keeps no state of its own, so padCommand makes a
 * new one for each line.
 */
#include <map>
#include <stdexcept>
#include <string>

#include "app/game_host.hpp"
#include "app/script_errors.hpp"
#include "app/script_numbers.hpp"
#include "app/script_runner.hpp"
#include "platform/input/input.hpp"

namespace mg {

namespace {

const std::map<std::string, PadButton, std::less<>>& buttonNames() {
    static const std::map<std::string, PadButton, std::less<>> names = {
        {"a", PadButton::A},
        {"b", PadButton::B},
        {"x", PadButton::X},
        {"y", PadButton::Y},
        {"back", PadButton::Back},
        {"start", PadButton::Start},
        {"ls", PadButton::LeftStick},
        {"rs", PadButton::RightStick},
        {"lb", PadButton::LeftShoulder},
        {"rb", PadButton::RightShoulder},
        {"up", PadButton::DpadUp},
        {"down", PadButton::DpadDown},
        {"left", PadButton::DpadLeft},
        {"right", PadButton::DpadRight}};
    return names;
}

PadButton buttonNamed(const std::string& name) {
    const auto found = buttonNames().find(name);
    // The message repeats the keys of buttonNames by hand, so a button added to that table has to
    // be added here too.
    if (found == buttonNames().end())
        throw ScriptError("no pad button \"" + name +
                          "\": a, b, x, y, back, start, ls, rs, lb, rb, up, down, left or right");
    return found->second;
}

// left or right, as the word says.
bool leftSide(const std::string& word) {
    if (word != "left" && word != "right") throw ScriptError("left or right, not \"" + word + "\"");
    return word == "left";
}

// Without a window the pad's moves reach the game's input as the front end would hand
// them on; in one, they go through a pad the window library takes for a real one.
class ScriptPad {
public:
    explicit ScriptPad(GameHost& game) : host(game) {}

    // Does without needPlugged, since this is the call that makes or ends the connection the other
    // moves depend on.
    void plug(bool in) {
        if (WindowSession* window = host.frontend()) return window->plugPad(in);
        if (in)
            host.input().connectPad();
        else
            host.input().disconnectPad();
    }
    void press(PadButton button) {
        if (WindowSession* window = host.frontend()) return window->pressPadButton(button);
        needPlugged();
        // Down and up again: the next frame sees one press.
        host.input().setPadButton(button, true);
        host.input().setPadButton(button, false);
    }
    void hold(PadButton button, bool down) {
        if (WindowSession* window = host.frontend()) return window->holdPadButton(button, down);
        needPlugged();
        // No release follows here, unlike in press: the button stays down over later frames until
        // a release line comes through with down false.
        host.input().setPadButton(button, down);
    }
    void move(PadAxis axis, float value) {
        if (WindowSession* window = host.frontend()) return window->movePadAxis(axis, value);
        needPlugged();
        host.input().setPadAxis(axis, value);
    }

private:
    void needPlugged() const {
        if (!host.input().padConnected()) throw ScriptError("no pad is plugged in");
    }
    GameHost& host;
};

void padCommand(GameHost& host, const ScriptLine& l) {
    ScriptPad pad(host);
    // A bare "pad" gives an empty word, which matches no branch and ends in the usage error. The
    // conditional yields a temporary string, and binding it to the reference keeps it alive to the
    // end of the function.
    const std::string& what = l.size() > 1 ? l[1] : std::string();
    if (what == "plug" || what == "unplug") return pad.plug(what == "plug");
    if (what == "press" && l.size() == 3) return pad.press(buttonNamed(l[2]));
    if ((what == "hold" || what == "release") && l.size() == 3)
        return pad.hold(buttonNamed(l[2]), what == "hold");
    if (what == "stick" && l.size() == 5) {
        const bool left = leftSide(l[2]);
        // A stick is two axes and so two moves: "pad stick left 0.5 -1" sends LeftX 0.5, then
        // LeftY -1.
        pad.move(left ? PadAxis::LeftX : PadAxis::RightX,
                 static_cast<float>(scriptReal(l[3], -1, 1)));
        pad.move(left ? PadAxis::LeftY : PadAxis::RightY,
                 static_cast<float>(scriptReal(l[4], -1, 1)));
        return;
    }
    if (what == "trigger" && l.size() == 4)
        return pad.move(leftSide(l[2]) ? PadAxis::LeftTrigger : PadAxis::RightTrigger,
                        static_cast<float>(scriptReal(l[3], 0, 1)));
    throw ScriptError(
        "pad plug|unplug | pad press|hold|release BUTTON | pad stick left|right X Y | "
        "pad trigger left|right VALUE");
}

std::string deviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Touch:
            return "touch";
        case InputDevice::KeyboardMouse:
            return "keys";
        case InputDevice::Pad:
            return "pad";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new device is not handled.
    return "touch";
}

}  // namespace

// False means the line asks about something else and the caller should try further; true means it
// was answered here. A mismatch is thrown as an ExpectFailure, which the runner counts before it
// goes on.
bool ScriptRunner::padQuery(const ScriptLine& l) {
    if (l.size() < 2 || (l[1] != "pad" && l[1] != "device")) return false;
    const Input& input = host.input();
    const std::string now = l[1] == "pad" ? (input.padConnected() ? "plugged" : "unplugged")
                                          : deviceName(input.lastDevice());
    if (l[0] == "print") {
        out << now << "\n";
        return true;
    }
    needWords(l, 3, "expect pad plugged|unplugged | expect device touch|keys|pad");
    if (now != l[2]) throw ExpectFailure("actual: " + now);
    return true;
}

void ScriptRunner::registerPadCommands() {
    commands["pad"] = [this](const ScriptLine& l) {
        try {
            padCommand(host, l);
        } catch (const ScriptNumberError&) {
            // Passed on unchanged: it is a runtime_error as well, and the next handler would turn
            // it into a ScriptError.
            throw;
        } catch (const std::runtime_error& e) {
            // The window's pad says why it cannot do what the line asks.
            throw ScriptError(e.what());
        }
    };
}

}  // namespace mg
