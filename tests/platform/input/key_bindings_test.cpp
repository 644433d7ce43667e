#include "platform/input/key_bindings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.hpp"

namespace mg {
namespace {

KeyBindings parsed(const std::string& text, std::vector<std::string>* said = nullptr) {
    std::vector<std::string> problems;
    KeyBindings bindings = KeyBindings::parse(text, "controls.toml", problems);
    if (said) *said = problems;
    return bindings;
}

TEST(KeyBindings, BindingATakenKeySwapsTheTwoActions) {
    KeyBindings keys;
    EXPECT_TRUE(keys.bind(Key::R, "Q"));
    EXPECT_EQ(keys.keyFor(Key::R), "Q");
    EXPECT_EQ(keys.keyFor(Key::Q), "R");
    EXPECT_EQ(keys.actionFor("Q"), Key::R);
    EXPECT_FALSE(keys.bind(Key::R, "F13"));
    EXPECT_FALSE(keys.bind(Key::Enter, "J"));  // the menus' keys are not the player's to move
    EXPECT_EQ(keys.keyFor(Key::R), "Q");
    keys.resetToDefaults();
    EXPECT_TRUE(keys.isDefault());
}

TEST(KeyBindings, WrittenTextReadsBackTheSame) {
    KeyBindings keys;
    keys.bind(Key::G, "J");
    keys.bind(Key::Space, "Ctrl");
    std::vector<std::string> said;
    EXPECT_EQ(parsed(keys.text(), &said), keys);
    EXPECT_TRUE(said.empty());
}

// A hand-edited file: what it gets wrong falls back to the default, one line said for each.
TEST(KeyBindings, MistakesFallBackToTheDefaults) {
    struct Case {
        const char* file;
        Key action;
        const char* key;
        std::size_t said;
    };
    const Case cases[] = {
        {"jump = \"J\"\n", Key::Space, "J", 0},
        {"jmup = \"J\"\n", Key::Space, "Space", 1},
        {"jump = \"F13\"\n", Key::Space, "Space", 1},
        {"jump = 7\n", Key::Space, "Space", 1},
        {"jump = \"j\"\n", Key::Space, "Space", 1},  // names are written as the file writes them
        {"jump = \"K\"\nreload = \"K\"\n", Key::R, "R", 2},
        // Put back on its default W, forward would share it with reload: reload goes back too.
        {"forward = \"K\"\njump = \"K\"\nreload = \"W\"\n", Key::R, "R", 3},
        {"jump = \"J\n", Key::Space, "Space", 1},  // does not parse
    };
    for (const Case& c : cases) {
        std::vector<std::string> said;
        const KeyBindings keys = parsed(c.file, &said);
        EXPECT_EQ(keys.keyFor(c.action), c.key) << c.file;
        EXPECT_EQ(said.size(), c.said) << c.file;
        for (const BindableAction& a : KeyBindings::actions()) {
            EXPECT_EQ(keys.actionFor(keys.keyFor(a.action)), a.action) << c.file << a.id;
        }
    }
}

// A key bound anew while held lets go of its old action, which would otherwise stay held.
TEST(KeyBindings, InputReleasesHeldActionsWhenTheKeysChange) {
    Input input;
    input.setKeyboardKey("W", true);
    EXPECT_TRUE(input.keyHeld(Key::W));
    EXPECT_EQ(input.boundKeyPressed(), "W");
    KeyBindings keys = input.keyBindings();
    keys.bind(Key::G, "W");
    input.setKeyBindings(keys);
    EXPECT_FALSE(input.keyHeld(Key::W));
    input.setKeyboardKey("W", false);
    input.endFrame();
    input.setKeyboardKey("W", true);
    EXPECT_TRUE(input.keyPressed(Key::G));
    EXPECT_FALSE(input.keyHeld(Key::W));
    input.endFrame();
    EXPECT_FALSE(input.boundKeyPressed());
}

}  // namespace
}  // namespace mg
