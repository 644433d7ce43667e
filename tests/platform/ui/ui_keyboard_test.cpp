#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/closes_on_back.hpp"
#include "ui_fixture.hpp"

namespace mg {
namespace {

using test::UiFixture;

void press(UiFixture& ui, Key key) {
    ui.input.setKey(key, true);
    ui.input.setKey(key, false);
    ui.frame();
}

std::string focused(const UiFixture& ui) {
    const Selectable* control = ui.events.keyboardFocus();
    return control ? control->object().name : "none";
}

// A screen of three buttons in a row and one below, with a dialog over the right one.
struct Screen {
    UiFixture ui;
    Button& left = ui.button("Left", {400, 700}, {200, 100});
    Button& middle = ui.button("Middle", {900, 700}, {200, 100});
    Button& right = ui.button("Right", {1400, 700}, {200, 100});
    Button& below = ui.button("Below", {900, 300}, {200, 100});
};

TEST(UiKeyboard, ArrowsAndTabMoveTheFocusOverWhatAPlayerCouldTap) {
    Screen s;
    EXPECT_EQ(focused(s.ui), "none");
    press(s.ui, Key::Right);  // the first key shows the focus on the first button
    EXPECT_EQ(focused(s.ui), "Left");
    EXPECT_TRUE(s.left.hasKeyboardFocus());
    struct Step {
        Key key;
        const char* after;
    };
    const Step steps[] = {
        {Key::Right, "Middle"}, {Key::Right, "Right"}, {Key::Right, "Right"},  // nothing further
        {Key::Down, "Below"},   {Key::Up, "Middle"},   {Key::Left, "Left"},   {Key::Tab, "Middle"},
        {Key::Tab, "Right"},    {Key::Tab, "Below"},   {Key::Tab, "Left"},  // round again
    };
    for (const Step& step : steps) {
        press(s.ui, step.key);
        EXPECT_EQ(focused(s.ui), step.after);
    }
    EXPECT_FALSE(s.middle.hasKeyboardFocus());

    // Covered, switched off or gone: out of reach.
    s.ui.picture("Dialog", {1400, 700}, {400, 400});
    s.below.interactable = false;
    s.middle.object().setActive(false);
    press(s.ui, Key::Right);
    EXPECT_EQ(focused(s.ui), "Left");
    press(s.ui, Key::Tab);
    EXPECT_EQ(focused(s.ui), "Left");
}

TEST(UiKeyboard, EnterPressesTheFocusedButtonAndATapHidesTheFocus) {
    Screen s;
    int clicks = 0;
    s.middle.onClick.addListener([&] { ++clicks; });
    press(s.ui, Key::Enter);  // no focus yet: nothing is pressed
    EXPECT_EQ(clicks, 0);
    press(s.ui, Key::Tab);
    press(s.ui, Key::Tab);
    press(s.ui, Key::Enter);
    EXPECT_EQ(clicks, 1);
    s.ui.tap({100, 100});
    EXPECT_EQ(focused(s.ui), "none");
    EXPECT_FALSE(s.middle.hasKeyboardFocus());
}

// The topmost dialog takes the back key: the screens behind see none of it.
TEST(UiKeyboard, BackClosesTheTopmostDialogAndIsTakenFromTheFrame) {
    UiFixture ui;
    std::vector<std::string> closed;
    auto dialog = [&](const std::string& name, glm::vec2 at) -> SceneObject& {
        SceneObject& panel = ui.picture(name, at, {300, 300});
        panel.add<ClosesOnBack>().onBack = [&closed, &panel] {
            closed.push_back(panel.name);
            panel.setActive(false);
        };
        return panel;
    };
    dialog("Links", {500, 500});
    dialog("Share", {600, 600});  // a later sibling: on top
    SceneObject& hidden = dialog("Hidden", {700, 700});
    hidden.setActive(false);

    // What the frame's components see of the back key after the event system has run.
    auto backSeenByTheScreen = [&ui] {
        ui.input.pressBack();
        ui.events.update(ui.input);
        const bool seen = ui.input.backPressed();
        ui.input.endFrame();
        return seen;
    };
    for (const char* expected : {"Share", "Links"}) {
        EXPECT_FALSE(backSeenByTheScreen());
        EXPECT_EQ(closed.back(), expected);
    }
    EXPECT_TRUE(backSeenByTheScreen());  // no dialog left: the screen has the key
    EXPECT_EQ(closed.size(), 2u);
}

}  // namespace
}  // namespace mg
