#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key.hpp"

namespace mg {

// A mission's action that a key of the keyboard may be bound to: its name in the controls
// file, its caption on the controls page, and the key it has until the player says other.
struct BindableAction {
    Key action;
    const char* id;
    const char* caption;
    const char* defaultKey;
};

// Which key of the keyboard does which of the mission's actions, kept in a file of the
// player's configuration folder. Keys are named as the file writes them: a letter, a digit,
// Space, Shift, Ctrl or Alt (the keys that steer the menus, the arrows, Tab, Enter, Escape
// and F11, keep their jobs). Every key does one action at most.
class KeyBindings {
public:
    static constexpr std::size_t ActionCount = 11;
    static std::span<const BindableAction> actions();
    static bool bindable(std::string_view keyName);
    // How the controls page shows a key: Space as the game says it.
    static std::string caption(std::string_view keyName);

    // The defaults, saved nowhere.
    KeyBindings();

    const std::string& keyFor(Key action) const;
    // The action the key is bound to, if any.
    std::optional<Key> actionFor(std::string_view keyName) const;
    // Gives the action the key; an action that had the key takes this one's old key, so that
    // no key does two things. False, and nothing changes, for a key that cannot be bound or
    // an action that is not bindable.
    bool bind(Key action, const std::string& keyName);
    void resetToDefaults();
    bool isDefault() const;

    // The file's bindings, checked: an unknown action or key, or a key given to two actions,
    // leaves the actions concerned at their defaults, with a line saying so in problems (a
    // file that does not parse leaves them all). No file is no problem. Saves go to the same
    // file; with an empty path nothing is read or saved.
    static KeyBindings load(const std::filesystem::path& file, std::vector<std::string>& problems);
    // Writes the file, its folder made private to the user when missing. A failure keeps the
    // bindings for this run only.
    void save() const;
    std::string text() const;
    // The bindings written in text, as load reads them (name used in the messages).
    static KeyBindings parse(std::string_view text, const std::string& name,
                             std::vector<std::string>& problems);

    bool operator==(const KeyBindings& other) const { return keys == other.keys; }

private:
    static std::optional<std::size_t> slotOf(Key action);

    std::array<std::string, ActionCount> keys;
    std::filesystem::path file;
};

}  // namespace mg
