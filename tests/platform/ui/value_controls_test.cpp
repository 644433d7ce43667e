/*
 * Checks the slider, toggle, toggle group and scroll view as value holders, without any pointer
 * input. The common rule is that a setter called by code or by the player notifies handlers when
 * the stored value really changes, the quiet setters never do, and the player's setters are
 * refused when the control cannot be used. The script tests run their steps in order on one
 * control, so a step starts from the value the previous one left. Other tests cover the visuals a
 * slider moves, group membership and scrolling by drag or by code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"

namespace mg {
namespace {

// One step of a script run against a control: what is done, then the value it must hold
// and how many times its handlers have run in all.
template <class Control, class Value>
struct Step {
    // The handler count is a running total, so inserting or removing a step that notifies shifts
    // the number in the steps after it.
    const char* what;
    std::function<void(Control&)> act;
    Value value;
    int fired;
};

TEST(Slider, HandlersRunForChangesFromCodeAndFromThePlayerOnly) {
    using S = Step<Slider, float>;
    // The order carries meaning: 5.0 is clamped to 1.0, so setting 1.0 next is no change.
    // Shrinking the range then pulls the value to 0.5 without an event. In the rounding step, the
    // range and whole-number calls add no events, so the total rises by one, for 3.6 becoming 4.
    const S steps[] = {
        {"code sets a new value", [](Slider& s) { s.setValue(0.5f); }, 0.5f, 1},
        {"code sets the same value", [](Slider& s) { s.setValue(0.5f); }, 0.5f, 1},
        {"without notify", [](Slider& s) { s.setValueWithoutNotify(0.7f); }, 0.7f, 1},
        {"the player drags", [](Slider& s) { s.userSetValue(0.2f); }, 0.2f, 2},
        {"the player holds still", [](Slider& s) { s.userSetValue(0.2f); }, 0.2f, 2},
        {"beyond the range clamps", [](Slider& s) { s.setValue(5.0f); }, 1.0f, 3},
        {"clamped to the same", [](Slider& s) { s.setValue(1.0f); }, 1.0f, 3},
        {"new range clamps quietly", [](Slider& s) { s.setRange(0.0f, 0.5f); }, 0.5f, 3},
        {"whole numbers round",
         [](Slider& s) {
             s.setRange(0, 10);
             s.setWholeNumbers(true);
             s.setValue(3.6f);
         },
         4.0f, 4},
        {"rounding to the same", [](Slider& s) { s.setValue(4.2f); }, 4.0f, 4},
        {"refused when not interactable",
         [](Slider& s) {
             s.interactable = false;
             s.userSetValue(9.0f);
         },
         4.0f, 4},
        {"code still sets it", [](Slider& s) { s.setValue(9.0f); }, 9.0f, 5},
    };
    Engine engine;
    auto& slider = engine.createObject("slider").add<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t before = heard.size();
        step.act(slider);
        EXPECT_FLOAT_EQ(slider.value(), step.value);
        // This must stop the test on a mismatch, because later totals build on it.
        ASSERT_EQ(static_cast<int>(heard.size()), step.fired);
        if (heard.size() > before) {
            // Handlers receive the value after clamping and rounding, not the one asked for:
            // setting 3.6 is heard as 4.
            EXPECT_FLOAT_EQ(heard.back(), slider.value());
        }
    }
}

TEST(Slider, FillAndHandleFollowTheValueInItsDirection) {
    Engine engine;
    SceneObject& object = engine.createObject("slider");
    auto& slider = object.add<Slider>();
    SceneObject& area = object.createChild("Fill Area");
    slider.fillRect = &area.createChild("Fill").add<RectTransform>();
    slider.handleRect =
        &object.createChild("Handle Slide Area").createChild("Handle").add<RectTransform>();
    // With this range the value 50 sits a quarter of the way along, which tells a position scaled
    // to the range from the raw value.
    slider.setRange(0, 200);

    struct Case {
        Slider::Direction direction;
        int axis;
        float fillMin, fillMax, handle;
    };
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 0, 0.0f, 0.25f, 0.25f},
        {Slider::Direction::RightToLeft, 0, 0.75f, 1.0f, 0.75f},
        {Slider::Direction::BottomToTop, 1, 0.0f, 0.25f, 0.25f},
        {Slider::Direction::TopToBottom, 1, 0.75f, 1.0f, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Going back to 0 first makes the later 50 a real change, so the anchors are worked out
        // again under the new direction rather than left from the previous case.
        slider.setValueWithoutNotify(0);
        slider.setDirection(c.direction);
        slider.setValueWithoutNotify(50);
        // In the reversed directions the fill grows from the far end: a quarter covers 0.75 to 1,
        // and the handle sits at its inner edge, 1 - 0.25 = 0.75.
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMin[c.axis], c.fillMin);
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMax[c.axis], c.fillMax);
        EXPECT_FLOAT_EQ(slider.handleRect->anchorMin[c.axis], c.handle);
        EXPECT_FLOAT_EQ(slider.handleRect->anchorMax[c.axis], c.handle);
    }
    // With a handle set, the track is the handle's parent area and not the slider's own rectangle.
    EXPECT_EQ(&slider.track(), slider.handleRect->object().parent());
}

TEST(Toggle, HandlersRunForChangesFromCodeAndFromThePlayerOnly) {
    using S = Step<Toggle, bool>;
    // Once the object is inactive the player's change is refused and the toggle stays on, while
    // the next step shows that code can still switch it off and be heard.
    const S steps[] = {
        {"code turns it on", [](Toggle& t) { t.setIsOn(true); }, true, 1},
        {"code turns it on again", [](Toggle& t) { t.setIsOn(true); }, true, 1},
        {"without notify", [](Toggle& t) { t.setIsOnWithoutNotify(false); }, false, 1},
        {"the player taps", [](Toggle& t) { t.userSetIsOn(true); }, true, 2},
        {"the player sets the same", [](Toggle& t) { t.userSetIsOn(true); }, true, 2},
        {"refused when inactive",
         [](Toggle& t) {
             t.object().setActive(false);
             t.userSetIsOn(false);
         },
         true, 2},
        {"code still sets it", [](Toggle& t) { t.setIsOn(false); }, false, 3},
    };
    Engine engine;
    SceneObject& object = engine.createObject("toggle");
    auto& toggle = object.add<Toggle>();
    toggle.graphic = &object.createChild("Checkmark").add<Graphic>();
    std::vector<bool> heard;
    toggle.onValueChanged.addListener([&](bool v) { heard.push_back(v); });
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t before = heard.size();
        step.act(toggle);
        EXPECT_EQ(toggle.isOn(), step.value);
        // The checkmark's object is shown or hidden with the value, also after the quiet setter,
        // so the picture cannot drift from the state.
        EXPECT_EQ(toggle.graphic->object().activeSelf(), step.value);
        ASSERT_EQ(static_cast<int>(heard.size()), step.fired);
        if (heard.size() > before) {
            EXPECT_EQ(heard.back(), toggle.isOn());
        }
    }
}

TEST(ToggleGroup, KeepsOneOnAndTellsTheOneSwitchedOff) {
    Engine engine;
    SceneObject& root = engine.createObject("tabs");
    auto& group = root.add<ToggleGroup>();
    Toggle& weapons = root.createChild("weapons").add<Toggle>();
    Toggle& gadgets = root.createChild("gadgets").add<Toggle>();
    // The first tab is on before it joins, and the listener comes last, so the list holds only
    // what the later switches cause.
    weapons.setIsOnWithoutNotify(true);
    weapons.setGroup(&group);
    gadgets.setGroup(&group);
    std::vector<bool> weaponsHeard;
    weapons.onValueChanged.addListener([&](bool v) { weaponsHeard.push_back(v); });

    // Turning one tab on switches the other off, and that one's handlers hear it although the
    // player did not touch it.
    EXPECT_TRUE(gadgets.userSetIsOn(true));
    EXPECT_FALSE(weapons.isOn());
    EXPECT_EQ(weaponsHeard, std::vector<bool>{false});
    EXPECT_EQ(group.activeToggle(), &gadgets);

    // A false return means the change was refused. Once switching off is allowed, the same call
    // succeeds and the group has no active toggle.
    EXPECT_FALSE(gadgets.userSetIsOn(false));  // the last one on stays on
    EXPECT_TRUE(gadgets.isOn());
    group.allowSwitchOff = true;
    EXPECT_TRUE(gadgets.userSetIsOn(false));
    EXPECT_EQ(group.activeToggle(), nullptr);

    // A toggle that dies leaves its group.
    engine.destroy(gadgets.object());
    // The destroyed toggle is gone from the list after this frame; the group holds plain pointers,
    // so a leftover entry would dangle.
    engine.frame(0.0);
    EXPECT_EQ(group.toggles(), std::vector<Toggle*>{&weapons});
}

// A 400 x 400 viewport onto content three times as wide and twice as high.
class ScrollFixture : public ::testing::Test {
protected:
    // The hidden part is 1200 - 400 = 800 pixels across and 800 - 400 = 400 up, the distances that
    // a position from 0 to 1 spans. Anchors and pivot sit in the lower left corner, so scrolling
    // right makes the content's x offset more negative. The listener is added after the start
    // position is set, so the list begins empty.
    ScrollFixture() {
        SceneObject& root = engine.createObject("Canvas");
        root.add<Canvas>();
        SceneObject& viewObject = root.createChild("scroll");
        viewObject.add<RectTransform>().pinTo({0, 0}, {300, 300}, {400, 400});
        view = &viewObject.add<ScrollView>();
        content = &viewObject.createChild("content").add<RectTransform>();
        content->anchorMin = content->anchorMax = content->pivot = glm::vec2(0.0f);
        content->sizeDelta = {1200, 800};
        view->content = content;
        view->setNormalizedPositionWithoutNotify({0, 0});
        view->onValueChanged.addListener([this](glm::vec2 p) { heard.push_back(p); });
    }

    Engine engine;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> heard;
};

TEST_F(ScrollFixture, HandlersRunForChangesFromCodeAndFromThePlayerOnly) {
    using S = Step<ScrollView, glm::vec2>;
    const S steps[] = {
        {"code moves it",
         [](ScrollView& v) {
             v.setNormalizedPosition({0.5f, 0.25f});
         },
         {0.5f, 0.25f},
         1},
        {"code sets the same",
         [](ScrollView& v) {
             v.setNormalizedPosition({0.5f, 0.25f});
         },
         {0.5f, 0.25f},
         1},
        {"without notify",
         [](ScrollView& v) {
             v.setNormalizedPositionWithoutNotify({1, 1});
         },
         {1, 1},
         1},
        {"the player scrolls",
         [](ScrollView& v) {
             v.userSetNormalizedPosition({0, 1});
         },
         {0, 1},
         2},
        {"beyond the ends clamps",
         [](ScrollView& v) {
             // The view is already at (0, 1), which is what this clamps to, so no handler runs.
             v.setNormalizedPosition({-3, 2});
         },
         {0, 1},
         2},
        {"a drag moves the content",
         [](ScrollView& v) {
             // Dragging left moves the content left and the position forward: 200 / 800 = 0.25.
             v.dragBy({-200, 0});
         },
         {0.25f, 1},
         3},
        {"a drag stops at the end",
         [](ScrollView& v) {
             // The step is cut at the end of the content, and the move from 0.25 to 1 counts as
             // one change.
             v.dragBy({-5000, 0});
         },
         {1, 1},
         4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*view);
        EXPECT_NEAR(view->normalizedPosition().x, step.value.x, 1e-4f);
        EXPECT_NEAR(view->normalizedPosition().y, step.value.y, 1e-4f);
        ASSERT_EQ(static_cast<int>(heard.size()), step.fired);
    }
}

TEST_F(ScrollFixture, ContentMovedByCodeIsReportedAfterTheFrame) {
    view->setNormalizedPosition({0.5f, 0.5f});
    heard.clear();
    // Writing the offset directly bypasses the view's setters, so the view notices only when the
    // engine runs a frame. From 0.5, another 200 / 800 gives 0.75.
    content->anchoredPosition.x -= 200;  // as a menu that glides to a level does
    EXPECT_TRUE(heard.empty());
    engine.frame(1.0 / 60);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].x, 0.75f, 1e-4f);
    // A frame in which the content did not move reports nothing, so one move is heard once.
    engine.frame(1.0 / 60);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ScrollFixture, MovesOnlyOnItsAxesAndNotWhereTheContentFits) {
    view->vertical = false;
    // Only the horizontal part is applied: 100 / 800 = 0.125, while y stays at 0.
    view->dragBy({-100, -100});
    EXPECT_NEAR(view->normalizedPosition().x, 0.125f, 1e-4f);
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0.0f);

    content->sizeDelta = {300, 800};  // narrower than the viewport
    view->horizontal = view->vertical = true;
    const float before = content->anchoredPosition.x;
    // Content 300 wide in a 400 wide viewport hides nothing, so even with the axis on the drag
    // leaves it in place, and the position reads 0 where a division by the hidden width would make
    // no sense.
    view->dragBy({-100, 0});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, before);
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 0.0f);
}

}  // namespace
}  // namespace mg
