/*
 * Turns the player's choice of keyboard keys into lookups in both directions, and reads and writes
 * that choice as TOML. One fixed table lists the actions, and an action's place in it is also its
 * slot in keys, so the table and the array must keep the same order. Every set of bindings starts
 * from the defaults. Reading lays the checked entries of the text over them and then settles
 * shared keys, while bind swaps keys, so both leave each key with one action.
 */
#include "platform/input/key_bindings.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include <toml++/toml.h>

#include "platform/settings/config_file.hpp"

namespace mg {

namespace fs = std::filesystem;

namespace {

// The order of the controls page and of the file.
constexpr std::array<BindableAction, KeyBindings::ActionCount> Actions{{
    {Key::W, "forward", "前进", "W"},
    {Key::S, "back", "后退", "S"},
    {Key::A, "left", "左移", "A"},
    {Key::D, "right", "右移", "D"},
    {Key::Shift, "sprint", "冲刺", "Shift"},
    {Key::Space, "jump", "跳跃", "Space"},
    {Key::R, "reload", "换弹", "R"},
    {Key::G, "grenade", "手雷", "G"},
    {Key::H, "adrenaline", "肾上腺素", "H"},
    {Key::Q, "next_weapon", "切换武器", "Q"},
    {Key::B, "free_gadgets", "免费道具", "B"},
}};

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Actions whose keys another action has too.
std::vector<std::size_t> sharing(const std::array<std::string, KeyBindings::ActionCount>& keys) {
    // The break lists a slot once even when three actions share its key.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = 0; j < keys.size(); ++j)
            if (i != j && keys[i] == keys[j]) {
                found.push_back(i);
                break;
            }
    return found;
}

}  // namespace

std::span<const BindableAction> KeyBindings::actions() {
    return Actions;
}

bool KeyBindings::bindable(std::string_view name) {
    // Only capital letters pass, so "W" can be bound and "w" cannot.
    if (name.size() == 1)
        return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
    return name == "Space" || name == "Shift" || name == "Ctrl" || name == "Alt";
}

std::string KeyBindings::caption(std::string_view name) {
    return name == "Space" ? "空格" : std::string(name);
}

KeyBindings::KeyBindings() {
    resetToDefaults();
}

void KeyBindings::resetToDefaults() {
    for (std::size_t i = 0; i < ActionCount; ++i) keys[i] = Actions[i].defaultKey;
}

bool KeyBindings::isDefault() const {
    // Equality compares the keys alone, so bindings that carry a file path can still count as
    // default.
    return *this == KeyBindings();
}

std::optional<std::size_t> KeyBindings::slotOf(Key action) {
    const auto at = std::find_if(Actions.begin(), Actions.end(),
                                 [action](const BindableAction& a) { return a.action == action; });
    if (at == Actions.end()) return std::nullopt;
    return static_cast<std::size_t>(at - Actions.begin());
}

const std::string& KeyBindings::keyFor(Key action) const {
    // Being static, it outlives the call, so a reference can be returned for an action without a
    // slot, such as Key::Tab.
    static const std::string none;
    const auto slot = slotOf(action);
    return slot ? keys[*slot] : none;
}

std::optional<Key> KeyBindings::actionFor(std::string_view name) const {
    for (std::size_t i = 0; i < ActionCount; ++i)
        if (keys[i] == name) return Actions[i].action;
    return std::nullopt;
}

bool KeyBindings::bind(Key action, const std::string& name) {
    const auto slot = slotOf(action);
    if (!slot || !bindable(name)) return false;
    // The old key must be handed over before the slot is overwritten. From the defaults, binding
    // forward to "S" gives back the "W" that forward had, then forward takes "S".
    for (std::string& key : keys)
        if (key == name) key = keys[*slot];
    keys[*slot] = name;
    return true;
}

KeyBindings KeyBindings::parse(std::string_view text, const std::string& name,
                               std::vector<std::string>& problems) {
    KeyBindings bindings;
    toml::table table;
    try {
        table = toml::parse(text, name);
    } catch (const toml::parse_error& error) {
        problems.push_back(name + " does not read (" + std::string(error.description()) +
                           "): the default keys stand");
        return bindings;
    }
    for (const auto& entry : table) {
        const std::string_view id = entry.first.str();
        const toml::node& value = entry.second;
        const auto at = std::find_if(Actions.begin(), Actions.end(),
                                     [id](const BindableAction& a) { return id == a.id; });
        if (at == Actions.end()) {
            problems.push_back(name + ": no action " + inQuotes(id) + ", left out");
            continue;
        }
        // Empty when the value is not a string: forward = 5 is refused, while forward = "5" is
        // taken.
        const auto key = value.value<std::string>();
        if (!key || !bindable(*key)) {
            problems.push_back(name + ": " + inQuotes(id) + " cannot take the key " +
                               (key ? inQuotes(*key) : std::string("given")) + ", " +
                               at->defaultKey + " stands");
            continue;
        }
        // The entry's distance from the table's start is its slot. Shared keys are let through
        // here, since they can only be judged once all entries are in.
        bindings.keys[static_cast<std::size_t>(at - Actions.begin())] = *key;
    }
    // Two actions on one key both go back to their defaults; since a default may be taken by
    // a third action, until no key is shared. The defaults share none, so each round moves
    // at least one action back to its own.
    for (auto shared = sharing(bindings.keys); !shared.empty(); shared = sharing(bindings.keys)) {
        // With forward and back on "G" and grenade on "W", the first round returns forward to "W"
        // and back to "S". Forward now shares "W" with grenade, so the second round returns
        // grenade to "G".
        for (const std::size_t i : shared) {
            // An action already on its default keeps it without a message; the others sharing that
            // key are the ones to move.
            if (bindings.keys[i] == Actions[i].defaultKey) continue;
            problems.push_back(name + ": " + inQuotes(Actions[i].id) + " shares the key " +
                               bindings.keys[i] + ", " + Actions[i].defaultKey + " stands");
            bindings.keys[i] = Actions[i].defaultKey;
        }
    }
    return bindings;
}

KeyBindings KeyBindings::load(const fs::path& file, std::vector<std::string>& problems) {
    KeyBindings bindings;
    // Set before the early return, so that a first save can create a file that was not there to
    // load.
    bindings.file = file;
    std::error_code error;
    // The error_code overload reports failure by returning false instead of throwing, so an
    // unreadable path also gives the defaults.
    if (file.empty() || !fs::is_regular_file(file, error)) return bindings;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the keys are taken over, because the parsed object has no path and assigning it whole
    // would lose the one set above.
    bindings.keys = parse(text, file.filename().string(), problems).keys;
    return bindings;
}

std::string KeyBindings::text() const {
    std::string out =
        "# The keys of a mission, as the controls page left them: a letter, a digit, Space,\n"
        "# Shift, Ctrl or Alt, one action each. A line taken out gives its action its default.\n";
    for (std::size_t i = 0; i < ActionCount; ++i)
        out += std::string(Actions[i].id) + " = " + inQuotes(keys[i]) + "\n";
    return out;
}

void KeyBindings::save() const {
    if (!file.empty()) writeConfigFile(file, text());
}

}  // namespace mg
