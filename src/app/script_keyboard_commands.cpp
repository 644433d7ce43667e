#include <map>
#include <string>

#include "app/game_host.hpp"
#include "app/script_errors.hpp"
#include "app/script_runner.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg {

namespace {

const std::map<std::string, WindowKey, std::less<>>& keyNames() {
    static const std::map<std::string, WindowKey, std::less<>> names = {
        {"back", WindowKey::Escape},       {"up", WindowKey::Up},
        {"down", WindowKey::Down},         {"left", WindowKey::Left},
        {"right", WindowKey::Right},       {"tab", WindowKey::Tab},
        {"enter", WindowKey::Enter},       {"f11", WindowKey::F11},
        {"alt+enter", WindowKey::AltEnter}};
    return names;
}

// Without a window the key reaches the game's input as the front end would hand it on.
void feedHeadless(Input& input, WindowKey key) {
    static const std::map<WindowKey, Key> keys = {
        {WindowKey::Up, Key::Up},     {WindowKey::Down, Key::Down},
        {WindowKey::Left, Key::Left}, {WindowKey::Right, Key::Right},
        {WindowKey::Tab, Key::Tab},   {WindowKey::Enter, Key::Enter}};
    if (key == WindowKey::Escape) {
        input.pressBack();
        return;
    }
    const auto mapped = keys.find(key);
    if (mapped == keys.end()) throw ScriptError("that key needs --window");
    // Down and up again: the next frame sees one press.
    input.setKey(mapped->second, true);
    input.setKey(mapped->second, false);
}

// A key that may be bound, pressed and let go, as feedHeadless hands on the others.
void pressBindable(GameHost& host, const std::string& name) {
    if (WindowSession* window = host.frontend()) return window->pressBindableKey(name);
    host.input().setKeyboardKey(name, true);
    host.input().setKeyboardKey(name, false);
}

// The name of the control the keyboard focus is on, or "none".
std::string focusName(const UiEventSystem& ui) {
    const Selectable* focused = ui.keyboardFocus();
    return focused ? focused->object().name : "none";
}

}  // namespace

void ScriptRunner::registerKeyboardCommands() {
    // In a window the key goes through the window's own event queue, as a key on the
    // keyboard does.
    commands["key"] = [this](const ScriptLine& l) {
        needWords(l, 2, "key back|up|down|left|right|tab|enter|f11|alt+enter|KEY");
        if (KeyBindings::bindable(l[1])) return pressBindable(host, l[1]);
        const auto key = keyNames().find(l[1]);
        if (key == keyNames().end())
            throw ScriptError("no key \"" + l[1] +
                              "\": back, up, down, left, right, tab, enter, f11, alt+enter, a "
                              "letter, a digit, Space, Shift, Ctrl or Alt");
        if (WindowSession* window = host.frontend())
            window->pressKey(key->second);
        else
            feedHeadless(host.input(), key->second);
    };
}

bool ScriptRunner::keyboardQuery(const ScriptLine& l) {
    if (l.size() < 2 || (l[1] != "focus" && l[1] != "fullscreen")) return false;
    if (l[1] == "fullscreen") {
        WindowSession* window = host.frontend();
        if (!window) throw ScriptError("fullscreen needs --window");
        const std::string now = window->fullscreen() ? "on" : "off";
        if (l[0] == "print") {
            out << now << "\n";
            return true;
        }
        needWords(l, 3, "expect fullscreen on|off");
        if (now != l[2]) throw ExpectFailure("actual: " + now);
        return true;
    }
    const std::string focused = focusName(host.ui());
    if (l[0] == "print") {
        out << focused << "\n";
        return true;
    }
    needWords(l, 3, "expect focus NAME|none");
    if (focused != l[2]) throw ExpectFailure("actual: " + focused);
    return true;
}

}  // namespace mg
