/*
 * Feeds touches, mouse, keys and pad events into an Input and checks what it reports from frame to
 * frame. The order is the same throughout: feed events, query the state, then call endFrame, which
 * clears one-frame flags and motion and drops touches already shown as ended. A press and release
 * that both arrive before a query are spread over two frames, so that neither is lost. Touch
 * phases run from a table of frames; pointer, keys, pad, recording and screen coordinates are
 * checked step by step, with a new Input for each scenario.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace mg {
namespace {

enum class Event { Down, Move, Up, Cancel };

// A Cancel has no place of its own and feed ignores its position, so the default of zero is enough
// there.
struct Step {
    Event event;
    glm::vec2 position{0.0f};
};

// What finger 1 looks like in one frame; nullopt when it is no longer listed.
struct Seen {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// An empty event list is a frame in which nothing happens, which is how resting fingers and
// delayed ends are tested.
struct Frame {
    std::vector<Step> events;  // fed before the frame
    std::optional<Seen> seen;
};

void feed(Input& input, const Step& step) {
    constexpr int finger = 1;
    switch (step.event) {
        case Event::Down:
            input.touchDown(finger, step.position);
            break;
        case Event::Move:
            input.touchMove(finger, step.position);
            break;
        case Event::Up:
            input.touchUp(finger, step.position);
            break;
        // Takes no finger, unlike the other events, since it ends whatever touches are under way.
        case Event::Cancel:
            input.cancelTouches();
            break;
    }
}

TEST(Input, TouchPhasesFromFrameToFrame) {
    using P = TouchPhase;
    const glm::vec2 o{100, 200};
    const glm::vec2 zero{0, 0};
    struct Case {
        std::string name;
        std::vector<Frame> frames;
    };
    // Delta spans the whole frame, not the last event: from (110, 200), moves to (115, 205) and
    // then (120, 205) give a single Moved with delta (10, 5). An end carries its own delta too, so
    // lifting at (121, 205) gives (1, 0).
    const std::vector<Case> cases = {
        {"held still",
         {{{{Event::Down, o}}, Seen{P::Began, o, zero}},
          {{}, Seen{P::Stationary, o, zero}},
          {{}, Seen{P::Stationary, o, zero}},
          {{{Event::Up, o}}, Seen{P::Ended, o, zero}},
          {{}, std::nullopt}}},
        {"dragged, rested, lifted",
         {{{{Event::Down, o}}, Seen{P::Began, o, zero}},
          {{{Event::Move, {110, 200}}}, Seen{P::Moved, {110, 200}, {10, 0}}},
          {{{Event::Move, {115, 205}}, {Event::Move, {120, 205}}},
           Seen{P::Moved, {120, 205}, {10, 5}}},
          {{}, Seen{P::Stationary, {120, 205}, zero}},
          {{{Event::Up, {121, 205}}}, Seen{P::Ended, {121, 205}, {1, 0}}},
          {{}, std::nullopt}}},
        {"a move to the same place is no move",
         {{{{Event::Down, o}}, Seen{P::Began, o, zero}},
          {{{Event::Move, o}}, Seen{P::Stationary, o, zero}}}},
        // The frame that first sees a finger has no earlier position: Began, no delta.
        {"moved before the first frame saw it",
         {{{{Event::Down, o}, {Event::Move, {130, 200}}}, Seen{P::Began, {130, 200}, zero}},
          {{{Event::Move, {135, 200}}}, Seen{P::Moved, {135, 200}, {5, 0}}}}},
        {"tapped between two frames",
         {{{{Event::Down, o}, {Event::Up, o}}, Seen{P::Began, o, zero}},
          {{}, Seen{P::Ended, o, zero}},
          {{}, std::nullopt}}},
        {"swiped between two frames",
         {{{{Event::Down, o}, {Event::Move, {140, 200}}, {Event::Up, {150, 190}}},
           Seen{P::Began, {140, 200}, zero}},
          {{}, Seen{P::Ended, {150, 190}, {10, -10}}},
          {{}, std::nullopt}}},
        {"cancelled while held",
         {{{{Event::Down, o}}, Seen{P::Began, o, zero}},
          {{{Event::Cancel}}, Seen{P::Canceled, o, zero}},
          {{}, std::nullopt}}},
        {"cancelled before any frame saw it",
         {{{{Event::Down, o}, {Event::Cancel}}, Seen{P::Began, o, zero}},
          {{}, Seen{P::Canceled, o, zero}},
          {{}, std::nullopt}}},
        {"moves and ups after the end are ignored",
         {{{{Event::Down, o}}, Seen{P::Began, o, zero}},
          {{{Event::Up, o}, {Event::Move, {300, 300}}, {Event::Up, {300, 300}}},
           Seen{P::Ended, o, zero}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Input input;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const Frame& frame = c.frames[f];
            for (const Step& step : frame.events) feed(input, step);
            // No expected touch means the list must be empty, so an ended or cancelled finger has
            // to vanish after the one frame that showed its end.
            if (!frame.seen) {
                EXPECT_EQ(input.touchCount(), 0);
            } else {
                // Must stop the test on failure, because touch(0) is read next and needs an entry.
                ASSERT_EQ(input.touchCount(), 1);
                const Touch& t = input.touch(0);
                EXPECT_EQ(t.id, 1);
                EXPECT_EQ(t.phase, frame.seen->phase);
                EXPECT_EQ(t.position, frame.seen->position);
                EXPECT_EQ(t.delta, frame.seen->delta);
            }
            // Comes after the checks because it moves the touch on: a finger put down and lifted
            // before the first frame reads Began until this call, Ended until the next one, and is
            // then gone.
            input.endFrame();
        }
    }
}

// Pointer state of one frame: pressed, held, released.
struct PointerFrame {
    bool pressed, held, released;
};

// Reads the state before each endFrame, so the first entry shows what was fed before the call and
// n entries leave the input n frames further on.
std::vector<PointerFrame> pointerFrames(Input& input, int frames) {
    std::vector<PointerFrame> seen;
    for (int i = 0; i < frames; ++i) {
        seen.push_back({input.pointerPressed(), input.pointerHeld(), input.pointerReleased()});
        input.endFrame();
    }
    return seen;
}

// Lets EXPECT_EQ compare whole vectors of frames, since std::vector compares its elements with
// this operator.
bool operator==(const PointerFrame& a, const PointerFrame& b) {
    return a.pressed == b.pressed && a.held == b.held && a.released == b.released;
}

// GoogleTest finds this by argument-dependent lookup to print a mismatch in words, so it must stay
// in the namespace of PointerFrame.
void PrintTo(const PointerFrame& f, std::ostream* os) {
    *os << "{pressed " << f.pressed << ", held " << f.held << ", released " << f.released << "}";
}

TEST(Input, TapBetweenTwoFramesIsPressedThenReleased) {
    // The first frame reports held although the finger or button is already up; the release
    // follows a frame later, and the third frame is idle.
    const std::vector<PointerFrame> tap = {
        {true, true, false}, {false, false, true}, {false, false, false}};
    {
        SCOPED_TRACE("finger");
        Input input;
        input.touchDown(3, {40, 50});
        input.touchUp(3, {40, 50});
        EXPECT_EQ(input.pointerPosition(), glm::vec2(40, 50));
        EXPECT_EQ(pointerFrames(input, 3), tap);
    }
    {
        SCOPED_TRACE("mouse");
        Input input;
        input.mouseDown({40, 50});
        input.mouseUp({40, 50});
        EXPECT_EQ(pointerFrames(input, 3), tap);
    }
    {
        SCOPED_TRACE("two taps of one finger between two frames");
        Input input;
        input.touchDown(0, {10, 10});
        input.touchUp(0, {10, 10});
        input.touchDown(0, {20, 20});
        input.touchUp(0, {20, 20});
        // The second down comes after the first tap's up, so it makes a touch of its own under the
        // same finger id, and both taps pass through Began and Ended side by side.
        ASSERT_EQ(input.touchCount(), 2);
        EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
        EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
        EXPECT_EQ(input.touch(1).position, glm::vec2(20, 20));
        input.endFrame();
        ASSERT_EQ(input.touchCount(), 2);
        EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(input.touch(1).phase, TouchPhase::Ended);
        input.endFrame();
        EXPECT_EQ(input.touchCount(), 0);
    }
}

TEST(Input, PointerFollowsTheFirstFingerThenTheMouse) {
    Input input;
    // With no finger down and no button pressed the pointer still reports where the mouse is, but
    // is not held.
    input.mouseMove({5, 5}, {5, 5});
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(5, 5));

    input.touchDown(7, {100, 100});
    input.endFrame();
    input.touchDown(8, {900, 100});  // a second finger is no new press
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 100));
    input.endFrame();

    input.touchUp(8, {900, 100});
    // Finger 7 carries the pointer, so lifting finger 8 releases nothing.
    EXPECT_FALSE(input.pointerReleased());
    input.endFrame();

    // Finger 9 lands in the very frame in which finger 7 lifts. The pointer still belongs to 7 and
    // reports its release at (110, 100); 9 takes over once endFrame has dropped 7.
    input.touchDown(9, {500, 500});
    input.touchUp(7, {110, 100});
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(110, 100));
    input.endFrame();
    // The remaining finger carries the pointer on, held but not pressed anew.
    EXPECT_EQ(input.touch(0).id, 9);
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerPressed());
    // Lifting the last finger and ending the frame clears the touches, so that the mouse button
    // below counts as a new press at its own position.
    input.touchUp(9, {500, 500});
    input.endFrame();

    input.mouseDown({60, 70});
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(60, 70));
}

TEST(Input, LostUpIsTakenAsAMove) {
    Input input;
    input.touchDown(1, {10, 10});
    input.endFrame();
    // No up came for finger 1, so this down continues the same touch: from (10, 10) to (30, 10) is
    // a move of (20, 0), and the count stays at one.
    input.touchDown(1, {30, 10});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).delta, glm::vec2(20, 0));
    input.touchUp(2, {0, 0});  // never went down
    EXPECT_EQ(input.touchCount(), 1);
}

TEST(Input, BackAndKeyPressesLastOneFrame) {
    Input input;
    input.pressBack();
    input.setKey(Key::G, true);
    input.setKey(Key::H, true);
    input.setKey(Key::H, false);  // tapped between two frames
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.keyPressed(Key::G));
    EXPECT_TRUE(input.keyHeld(Key::G));
    // Pressed remembers that the key went down during this frame, while held gives its state now,
    // so a quick tap leaves the first true and the second false.
    EXPECT_TRUE(input.keyPressed(Key::H));
    EXPECT_FALSE(input.keyHeld(Key::H));
    EXPECT_FALSE(input.keyHeld(Key::W));
    input.endFrame();
    EXPECT_FALSE(input.backPressed());
    EXPECT_FALSE(input.keyPressed(Key::G));
    EXPECT_TRUE(input.keyHeld(Key::G));
    input.setKey(Key::G, true);  // a repeat of a held key is no new press
    EXPECT_FALSE(input.keyPressed(Key::G));
}

TEST(Input, MouseMotionAddsUpWithinAFrame) {
    Input input;
    input.setPointerLocked(true);
    // The position is the same in both calls, as with a captured cursor, so the motion must come
    // from the second argument: (3, -1) plus (4, 2) is (7, 1).
    input.mouseMove({640, 360}, {3, -1});
    input.mouseMove({640, 360}, {4, 2});
    EXPECT_EQ(input.mouseMotion(), glm::vec2(7, 1));
    input.endFrame();
    EXPECT_EQ(input.mouseMotion(), glm::vec2(0, 0));
    // The lock is a lasting mode, so endFrame clears the motion but leaves this set.
    EXPECT_TRUE(input.pointerLocked());
}

// A captured cursor drifts unseen; its clicks land under the crosshair, never on a widget
// at the edge of the screen.
TEST(Input, LockedMouseContactSitsAtTheScreenCentre) {
    Input input;
    input.setScreenSize({1280, 720});
    input.setPointerLocked(true);
    input.mouseMove({1200, 40}, {5, 0});
    input.mouseDown({1210, 40});
    EXPECT_TRUE(input.pointerPressed());
    // Half of 1280 by 720, whatever position the locked mouse passes in.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(640, 360));
    input.endFrame();
    input.setPointerLocked(false);
    input.mouseUp({1210, 40});
    // Once unlocked, the pointer takes the position given by the mouse again, here that of the
    // release.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(1210, 40));
}

TEST(Input, PadButtonsPressOneFrameAndBIsTheBackKey) {
    Input input;
    input.connectPad();
    input.setPadButton(PadButton::A, true);
    input.setPadButton(PadButton::B, true);
    input.setPadButton(PadButton::B, false);
    EXPECT_TRUE(input.padConnected());
    EXPECT_TRUE(input.padPressed(PadButton::A));
    EXPECT_TRUE(input.padHeld(PadButton::A));
    EXPECT_TRUE(input.padPressed(PadButton::B));
    EXPECT_FALSE(input.padHeld(PadButton::B));
    // B was down and up again before this query, yet the back press still counts for the frame.
    EXPECT_TRUE(input.backPressed());
    input.endFrame();
    EXPECT_FALSE(input.padPressed(PadButton::A));
    EXPECT_TRUE(input.padHeld(PadButton::A));
    EXPECT_FALSE(input.backPressed());
}

// The left stick steps a menu's focus once per push: it must come back near the centre,
// or cross to the other side, before the same way steps again.
TEST(Input, LeftStickNudgesOncePerPush) {
    Input input;
    // Ends the previous frame first, so a nudge reported there cannot be seen again, then sets one
    // axis and collects the letters of the directions nudged. An empty string means no step.
    const auto nudgesAfter = [&](PadAxis axis, float value) {
        input.endFrame();
        input.setPadAxis(axis, value);
        std::string seen;
        for (auto [direction, name] : {std::pair{PadButton::DpadUp, 'U'},
                                       {PadButton::DpadDown, 'D'},
                                       {PadButton::DpadLeft, 'L'},
                                       {PadButton::DpadRight, 'R'}})
            if (input.padNudged(direction)) seen += name;
        return seen;
    };
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 0.5f), "");
    // The push to 0.9 steps once, and 1.0 belongs to the same push. Falling to 0.4 does not arm
    // the stick again, so 0.8 is silent; falling to 0.1 does, so 0.7 steps.
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 0.9f), "R");
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 1.0f), "");
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 0.4f), "");  // not back inside yet
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 0.8f), "");
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 0.1f), "");
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, 0.7f), "R");
    // Goes straight from 0.7 to -0.7 without resting at the centre: the opposite side counts as a
    // new push.
    EXPECT_EQ(nudgesAfter(PadAxis::LeftX, -0.7f), "L");
    // LeftX still stands at -0.7 here, yet "L" is not reported again. Negative Y is up.
    EXPECT_EQ(nudgesAfter(PadAxis::LeftY, -0.7f), "U");
    EXPECT_EQ(nudgesAfter(PadAxis::RightY, 1.0f), "");  // the right stick looks, never steps
}

TEST(Input, PadAxesAreClampedAndCentredWhenThePadGoes) {
    Input input;
    input.connectPad();
    input.setPadAxis(PadAxis::LeftY, -3.0f);
    input.setPadAxis(PadAxis::RightTrigger, -0.5f);
    // NaN compares false with both bounds and would slip through a plain clamp, so it is expected
    // to read as centred. Sticks keep to -1 to 1 and triggers to 0 to 1.
    input.setPadAxis(PadAxis::RightX, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(input.padAxis(PadAxis::LeftY), -1.0f);
    EXPECT_EQ(input.padAxis(PadAxis::RightTrigger), 0.0f);
    EXPECT_EQ(input.padAxis(PadAxis::RightX), 0.0f);
    input.setPadAxis(PadAxis::RightTrigger, 1.0f);
    input.setPadButton(PadButton::X, true);
    input.endFrame();
    // A pad that is gone sends no more releases, so the held X and the full trigger must be
    // cleared here or they would stay on.
    input.disconnectPad();
    EXPECT_FALSE(input.padConnected());
    EXPECT_TRUE(input.padUnplugged());
    EXPECT_FALSE(input.padHeld(PadButton::X));
    EXPECT_EQ(input.padAxis(PadAxis::RightTrigger), 0.0f);
    EXPECT_EQ(input.padAxis(PadAxis::LeftY), 0.0f);
    input.endFrame();
    // The unplugged notice lasts one frame, like a press.
    EXPECT_FALSE(input.padUnplugged());
}

TEST(Input, LastDeviceFollowsWhatThePlayerTouched) {
    Input input;
    // Touch is the answer before any event has arrived.
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    input.setPadAxis(PadAxis::LeftX, 0.2f);  // a stick resting off centre is no use of it
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    input.setPadButton(PadButton::Y, true);
    EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
    input.mouseMove({10, 10}, {0, 0});  // a window's resize can move the pointer unmoved
    EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
    input.mouseMove({12, 10}, {2, 0});
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
    // A trigger pulled this far counts as use of the pad, unlike the stick at 0.2 above.
    input.setPadAxis(PadAxis::RightTrigger, 0.9f);
    EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
    input.setKey(Key::R, true);
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
    input.touchDown(1, {5, 5});
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
}

// What a recording keeps of the pad plays back to the same state.
TEST(Input, PadEventsDeliverAsTheyWereFed) {
    Input recorded;
    std::vector<InputEvent> events;
    recorded.setEventTap([&](const InputEvent& e) { events.push_back(e); });
    recorded.connectPad();
    recorded.setPadAxis(PadAxis::LeftX, 0.8f);
    recorded.setPadButton(PadButton::RightShoulder, true);
    Input replayed;
    // The second Input gets nothing but the recorded events. The nudge to the right was never fed
    // as such, so deliver must work it out again from the stick at 0.8.
    for (const InputEvent& e : events) replayed.deliver(e);
    EXPECT_TRUE(replayed.padConnected());
    EXPECT_EQ(replayed.padAxis(PadAxis::LeftX), 0.8f);
    EXPECT_TRUE(replayed.padPressed(PadButton::RightShoulder));
    EXPECT_TRUE(replayed.padNudged(PadButton::DpadRight));
}

TEST(Input, BottomLeftOriginFlipsAgainstTheScreenHeight) {
    Input input;
    EXPECT_EQ(input.screenSize(), Input::DefaultScreenSize);
    input.setScreenSize({1280, 720});
    EXPECT_EQ(input.screenSize(), glm::ivec2(1280, 720));
    // Only y is flipped: 720 - 20 = 700, while x stays at 100.
    EXPECT_EQ(input.bottomLeftOrigin({100, 20}), glm::vec2(100, 700));
}

}  // namespace
}  // namespace mg
