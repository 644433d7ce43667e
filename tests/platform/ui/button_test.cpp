/*
 * Checks which combination of states lets a press reach the click handlers, and which handlers
 * take part in a click that is already running. Both tests call press() directly, so no pointer,
 * canvas or layout is involved.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"

namespace mg {
namespace {

TEST(Button, PressClicksOnlyWhenThePlayerCouldUseIt) {
    struct Case {
        const char* what;
        bool parentActive, active, enabled, interactable, clicks;
    };
    const Case cases[] = {
        {"usable", true, true, true, true, true},
        {"not interactable", true, true, true, false, false},
        {"inactive", true, false, true, true, false},
        {"panel hidden", false, true, true, true, false},
        {"component disabled", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        SceneObject& panel = engine.createObject("panel");
        SceneObject& object = panel.createChild("PlayButton");
        auto& button = object.add<Button>();
        int clicks = 0;
        // The weights 1 and 10 make the sum tell the handlers apart: 11 means both ran once, while
        // 2 or 20 would mean one ran twice.
        button.onClick.addListener([&] { ++clicks; });
        button.onClick.addListener([&] { clicks += 10; });
        panel.setActive(c.parentActive);
        object.setActive(c.active);
        button.setEnabled(c.enabled);
        button.interactable = c.interactable;

        EXPECT_EQ(button.press(), c.clicks);
        EXPECT_EQ(clicks, c.clicks ? 11 : 0);
        // The tint follows interactable alone: an inactive or disabled button still reports its
        // normal colour.
        EXPECT_EQ(button.currentTint(),
                  c.interactable ? button.tints.normal : button.tints.disabled);
    }
}

TEST(Button, AHandlerAddedOrRemovedDuringAClickCountsFromTheNext) {
    Engine engine;
    auto& button = engine.createObject("b").add<Button>();
    int late = 0, removable = 0;
    int removableId = 0;
    // The id is captured by reference because it is assigned only after this handler has been
    // added.
    button.onClick.addListener([&] {
        button.onClick.addListener([&] { ++late; });
        button.onClick.removeListener(removableId);
    });
    removableId = button.onClick.addListener([&] { ++removable; });

    button.press();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(removable, 1);
    // This press adds another late handler, yet the count stops at 1 because that one waits for a
    // third press.
    button.press();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(removable, 1);
}

}  // namespace
}  // namespace mg
