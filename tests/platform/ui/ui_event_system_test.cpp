/*
 * Plays touches, mouse presses and typed text through the event system and checks which widget
 * receives them. A press picks its target by raycast, and the finger then stays tied to that
 * widget until it lifts, except that a long enough drag hands a button's finger to the scroll view
 * around it. Positions are given in reference pixels with y up, and the fixture converts them to
 * screen pixels and runs a frame per event. Where several events must fall in one frame, or the
 * state inside a frame matters, the tests feed the input directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input_field.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace mg {
namespace {

using test::UiFixture;

TEST(UiEventSystem, TapClicksAButtonOnlyWhenTheFingerLiftsOnIt) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // down, moves..., up
        int clicks;
    };
    const glm::vec2 center{500, 500};
    const Case cases[] = {
        {"tap", {center, center}, 1},
        {"wobble inside", {center, {540, 470}, {460, 520}}, 1},
        {"slides off and lifts", {center, {900, 500}, {900, 500}}, 0},
        {"slides off and comes back", {center, {900, 500}, center}, 1},
        {"starts beside it", {{700, 500}, center}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiFixture ui;
        Button& button = ui.button("PlayButton", center, {200, 100});
        int clicks = 0;
        button.onClick.addListener([&] { ++clicks; });

        ui.down(7, c.path.front());
        // Only the points between the first and the last are moves; a two-point path such as "tap"
        // skips the loop.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) ui.moveTo(7, c.path[i]);
        // Nothing may click before the lift, whatever path the finger took.
        EXPECT_EQ(clicks, 0);
        ui.up(7, c.path.back());
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button.isPressed());
    }
}

TEST(UiEventSystem, TopmostTargetTakesTheTouch) {
    UiFixture ui;
    Button& under = ui.button("under", {500, 500}, {300, 300});
    Button& over = ui.button("over", {500, 500}, {100, 100});  // a later sibling draws on top
    int underClicks = 0, overClicks = 0;
    under.onClick.addListener([&] { ++underClicks; });
    over.onClick.addListener([&] { ++overClicks; });

    ui.tap({500, 500});
    // This point lies inside the larger button, which covers 350 to 650 on both axes, but outside
    // the smaller one at 450 to 550, so the lower button gets its one click here.
    ui.tap({400, 400});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1);

    // A label that does not take touches lets them through; an inactive button is not there.
    ui.panel("label", {500, 500}, {300, 300}).add<Text>();
    over.object().setActive(false);
    ui.tap({500, 500});
    EXPECT_EQ(underClicks, 2);

    // A canvas with a higher sort order is on top even if it came first.
    SceneObject& popupRoot = ui.engine.createObject("Popup");
    popupRoot.add<Canvas>().sortOrder = 5;
    popupRoot.createChild("blocker").add<Image>();  // fills the screen
    // Still below the popup's 5, so its blocker takes the tap and the count stays at 2. Raising
    // this canvas to 9 puts the button back on top.
    ui.canvas->sortOrder = 1;
    ui.tap({500, 500});
    EXPECT_EQ(underClicks, 2);
    EXPECT_EQ(ui.events.raycast(ui.pixel({500, 500}), {1920, 1080}), popupRoot.child("blocker"));
    ui.canvas->sortOrder = 9;
    EXPECT_EQ(ui.events.raycast(ui.pixel({500, 500}), {1920, 1080}), &under.object());
}

TEST(UiEventSystem, NonInteractableButtonTakesNoClickButStillCoversTheGame) {
    UiFixture ui;
    Button& button = ui.button("freeRetryVideoButton", {500, 500}, {200, 100});
    button.interactable = false;
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    ui.down(1, {500, 500});
    EXPECT_TRUE(ui.events.pointerOverUi(1));
    // Covering and holding are separate answers: the button blocks the game under the finger, yet
    // no control owns that finger.
    EXPECT_EQ(ui.events.heldControl(1), nullptr);
    ui.up(1, {500, 500});
    EXPECT_EQ(clicks, 0);
}

TEST(UiEventSystem, SliderFollowsItsFingerAcrossTheTrack) {
    UiFixture ui;
    Slider& slider = ui.slider("soundFxSlider", {600, 300}, {400, 60});  // x 400..800
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });

    // The press itself sets the value, before any move: (500 - 400) / 400 = 0.25.
    ui.down(3, {500, 300});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    ui.moveTo(3, {700, 900});  // far above the track: only the position along it counts
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    ui.moveTo(3, {2000, 300});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // Lifting at the same place changes nothing, so the handler hears three values and not four.
    ui.up(3, {2000, 300});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST(UiEventSystem, TwoFingersEachKeepTheirOwnWidget) {
    UiFixture ui;
    Slider& music = ui.slider("backgroundMusicSlider", {600, 300}, {400, 60});
    Slider& sens = ui.slider("controlSenstivitySlider", {600, 700}, {400, 60});
    Button& fire = ui.button("FireButton", {1500, 500}, {200, 200});
    int fired = 0;
    fire.onClick.addListener([&] { ++fired; });

    // Both touches are queued before one frame runs, so the two presses are handled in the same
    // update. They land on the ends of their tracks, 0 for the music slider and 1 for the other.
    ui.input.touchDown(1, ui.pixel({400, 300}));
    ui.input.touchDown(2, ui.pixel({800, 700}));
    ui.frame();
    ui.down(3, {1500, 500});
    // Each finger crosses the other's slider; neither steals it.
    ui.input.touchMove(1, ui.pixel({700, 700}));
    // The fingers swap heights, so a lookup by position would give each the wrong slider. By
    // ownership, finger 1 at x 700 sets music to 300 / 400 = 0.75 and finger 2 at x 500 sets the
    // other to 0.25.
    ui.input.touchMove(2, ui.pixel({500, 300}));
    ui.frame();
    EXPECT_FLOAT_EQ(music.value(), 0.75f);
    EXPECT_FLOAT_EQ(sens.value(), 0.25f);
    EXPECT_EQ(ui.events.heldControl(1), &music);
    EXPECT_EQ(ui.events.heldControl(2), &sens);
    EXPECT_EQ(ui.events.heldControl(3), &fire);
    EXPECT_TRUE(fire.isPressed());

    ui.up(1, {700, 700});
    ui.up(3, {1500, 500});
    EXPECT_EQ(fired, 1);
    // Finger 2 keeps its slider after the other fingers have lifted: x 600 gives 200 / 400 = 0.5,
    // and music keeps its 0.75.
    ui.moveTo(2, {600, 700});
    EXPECT_FLOAT_EQ(sens.value(), 0.5f);
    EXPECT_FLOAT_EQ(music.value(), 0.75f);
}

TEST(UiEventSystem, PointerOverUiHoldsForTheWholePressAndTheFrameItLifts) {
    UiFixture ui;
    ui.button("PauseButton", {100, 1000}, {120, 120});

    ui.down(1, {100, 1000});
    ui.down(2, {1200, 500});  // the game view
    EXPECT_TRUE(ui.events.pointerOverUi(1));
    EXPECT_FALSE(ui.events.pointerOverUi(2));

    // The fingers trade places, the first leaving the button and the second arriving on it. The
    // answers must not change, because they were settled at the press.
    ui.input.touchMove(1, ui.pixel({1200, 500}));
    ui.input.touchMove(2, ui.pixel({100, 1000}));
    ui.frame();
    EXPECT_TRUE(ui.events.pointerOverUi(1));
    EXPECT_FALSE(ui.events.pointerOverUi(2));

    ui.input.touchUp(1, ui.pixel({1200, 500}));
    // Update is called without the fixture's frame(), which would also end the input frame. This
    // leaves the test between the two steps, where game code would ask about the lifted finger.
    ui.events.update(ui.input);
    EXPECT_TRUE(ui.events.pointerOverUi(1));  // the game still sees that finger this frame
    ui.input.endFrame();
    ui.frame();
    EXPECT_FALSE(ui.events.pointerOverUi(1));
}

TEST(UiEventSystem, ToggleFlipsOnReleaseOverIt) {
    UiFixture ui;
    SceneObject& object = ui.picture("autoShoot", {500, 500}, {100, 100});
    auto& toggle = object.add<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.addListener([&](bool on) { heard.push_back(on); });

    ui.down(1, {500, 500});
    EXPECT_FALSE(toggle.isOn());
    ui.up(1, {500, 500});
    ui.tap({500, 500});
    // This press starts on the toggle but lifts away from it, so it adds no third entry.
    ui.down(1, {500, 500});
    ui.up(1, {900, 900});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(UiEventSystem, InputFieldTakesFocusAndLosesItToATapElsewhere) {
    UiFixture ui;
    SceneObject& object = ui.picture("nameField", {960, 600}, {600, 100});
    auto& field = object.add<InputField>();
    field.setCharacterLimit(12);
    std::vector<std::string> ended;
    field.onEndEdit.addListener([&](const std::string& name) { ended.push_back(name); });
    Button& close = ui.button("CloseLoginButton", {960, 300}, {200, 100});
    std::vector<std::string> order;
    // The click handler records the field's text as it runs, so the entry shows both the order of
    // events and that the edit was complete by then.
    close.onClick.addListener([&] { order.push_back("click with " + field.text()); });
    field.onEndEdit.addListener([&](const std::string&) { order.push_back("end"); });

    ui.events.typeText("lost");  // nothing has focus
    ui.tap({960, 600});
    ASSERT_EQ(ui.events.focusedField(), &field);
    // The newline is dropped and does not end the edit, as the next call still adds to the same
    // text.
    ui.events.typeText("Mo\n");
    ui.events.typeText("小明");
    ui.events.backspace();
    EXPECT_EQ(field.text(), "Mo小");

    ui.tap({960, 300});
    EXPECT_EQ(ui.events.focusedField(), nullptr);
    EXPECT_EQ(ended, std::vector<std::string>{"Mo小"});
    // Focus is lost on the press and the click comes on the release, so a button's handler can
    // rely on the edit having ended.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "click with Mo小"}));
}

// A horizontal map of level buttons in a viewport: drags scroll it, taps press the buttons,
// and buttons scrolled out of the viewport cannot be hit through it.
class LevelMapFixture : public ::testing::Test {
protected:
    // The content covers x 460 to 2460 and starts flush with the viewport's left edge, so 2000 -
    // 1000 = 1000 pixels are hidden and the position starts at 0. The view must exist before the
    // content, which is placed relative to it, and likewise the content before the level button.
    LevelMapFixture() {
        SceneObject& viewObject =
            ui.picture("levelScroll", {960, 540}, {1000, 400});  // x 460..1460
        view = &viewObject.add<ScrollView>();
        SceneObject& contentObject =
            ui.panel("menuContainer", {1460, 540}, {2000, 400}, &viewObject);
        view->content = contentObject.get<RectTransform>();
        view->vertical = false;
        level = &ui.button("level1", {700, 540}, {150, 150}, &contentObject);
        level->onClick.addListener([this] { ++clicks; });
    }

    UiFixture ui;
    ScrollView* view = nullptr;
    Button* level = nullptr;
    int clicks = 0;
};

TEST_F(LevelMapFixture, SmallMovementStillTapsAndADragScrollsWithoutClicking) {
    ui.down(1, {700, 540});
    // A shift of 10 across and 5 up is too small to count as a drag, so the button keeps the
    // finger and the content does not move.
    ui.moveTo(1, {710, 545});
    ui.up(1, {710, 545});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 0.0f);

    ui.down(1, {700, 540});
    // At 100 pixels the drag is recognised: the scroll view takes the finger over and the button
    // is released without a click.
    ui.moveTo(1, {600, 540});
    EXPECT_EQ(ui.events.heldControl(1), view);
    EXPECT_FALSE(level->isPressed());
    ui.moveTo(1, {450, 560});
    ui.up(1, {450, 560});
    EXPECT_EQ(clicks, 1);
    // The distance is measured from the press, 700 - 450 = 250, so the pixels moved before the
    // drag was recognised are not lost. The 20 pixels upwards have no effect because vertical
    // scrolling is off.
    EXPECT_NEAR(view->normalizedPosition().x, 0.25f, 1e-4f);  // 250 of 1000 hidden pixels
}

TEST_F(LevelMapFixture, ContentOutsideTheViewportIsClippedForTouches) {
    view->content->anchoredPosition.x -= 225;  // level1 now straddles the left edge: x 400..550
    // This point is on the button but left of the viewport, which starts at x 460; the next tap,
    // at 500, is inside both.
    ui.tap({420, 540});
    EXPECT_EQ(clicks, 0);
    ui.tap({500, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(LevelMapFixture, EmptyScrollAreaDragsTheContent) {
    ui.down(1, {1300, 540});
    // With no button under the finger, the view holds it from the press on, without waiting for a
    // drag.
    EXPECT_EQ(ui.events.heldControl(1), view);
    ui.moveTo(1, {1200, 540});
    ui.up(1, {1200, 540});
    EXPECT_NEAR(view->normalizedPosition().x, 0.1f, 1e-4f);
}

TEST(UiEventSystem, AWidgetDestroyedUnderAFingerIsLetGo) {
    UiFixture ui;
    Slider& slider = ui.slider("slider", {600, 300}, {400, 60});
    ui.down(1, {500, 300});
    ui.engine.destroy(slider.object());
    // A zero-length frame lets the engine carry out the destruction. The slider reference dangles
    // after this, so the test asks only the event system from here on.
    ui.engine.frame(0.0);
    ui.moveTo(1, {700, 300});
    EXPECT_EQ(ui.events.heldControl(1), nullptr);
    ui.up(1, {700, 300});

    SceneObject& object = ui.picture("nameField", {960, 600}, {600, 100});
    object.add<InputField>();
    ui.tap({960, 600});
    ui.engine.destroy(object);
    ui.engine.frame(0.0);
    EXPECT_EQ(ui.events.focusedField(), nullptr);
    // Typing after the focused field is gone must be harmless; the test passes if this call simply
    // returns.
    ui.events.typeText("x");
}

TEST(UiEventSystem, MouseActsAsAFingerWhenNoneTouches) {
    UiFixture ui;
    Button& button = ui.button("PlayButton", {500, 500}, {200, 100});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    // The mouse goes through the same press and release path, under its own reserved id in place
    // of a finger's.
    ui.input.mouseDown(ui.pixel({500, 500}));
    ui.frame();
    EXPECT_TRUE(ui.events.pointerOverUi(UiEventSystem::mouseId));
    ui.input.mouseUp(ui.pixel({500, 500}));
    ui.frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace mg
