/*
 * Feeds raw touch, mouse, key and back events to an Input and checks what game code reads in each
 * frame. Events show in the queries at once, and endFrame closes the frame: it moves touch phases
 * on, drops contacts whose end has been shown, and clears presses and mouse motion. A contact that
 * begins and ends between two frames is spread over two, so a reader that polls once a frame still
 * sees both. Fingers and mouse also feed one shared pointer, where the first finger leads.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mg {
namespace {

enum class Event { Down, Move, Up, Cancel };

// The position has no meaning for Cancel, which feed passes on without one.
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

// One row of a touch case: the events that arrive, then what a reader must see before endFrame is
// called.
struct Frame {
    std::vector<Step> events;  // fed before the frame
    std::optional<Seen> seen;
};

// Uses finger 1 throughout, the id the checks expect. Cancel isn't tied to a finger; it ends all
// touches.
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
    // Delta is measured from the position shown in the previous frame, so moves within one frame
    // add up: from (110, 200) through (115, 205) to (120, 205) gives (10, 5). An up that arrives
    // in the frame of its down is held over: the swipe first shows Began at (140, 200), then Ended
    // at (150, 190) with delta (10, -10).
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
        // A new Input for each case, so no touch left over from one case reaches the next.
        Input input;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            // Together with the case name this tells which row failed, as the checks below are
            // shared by all rows.
            SCOPED_TRACE("frame " + std::to_string(f));
            const Frame& frame = c.frames[f];
            for (const Step& step : frame.events) feed(input, step);
            if (!frame.seen) {
                EXPECT_EQ(input.touchCount(), 0);
            } else {
                // An assert, not an expect: touch(0) below needs a touch to be there.
                ASSERT_EQ(input.touchCount(), 1);
                const Touch& t = input.touch(0);
                EXPECT_EQ(t.id, 1);
                EXPECT_EQ(t.phase, frame.seen->phase);
                EXPECT_EQ(t.position, frame.seen->position);
                EXPECT_EQ(t.delta, frame.seen->delta);
            }
            // Comes after the checks, because the events just fed belong to the frame being
            // checked. Called earlier, it would shift each expected phase by a row.
            input.endFrame();
        }
    }
}

// Pointer state of one frame: pressed, held, released.
struct PointerFrame {
    bool pressed, held, released;
};

// Samples before calling endFrame, so the first entry is the frame that received the events. The
// input is left the given number of frames further on.
std::vector<PointerFrame> pointerFrames(Input& input, int frames) {
    std::vector<PointerFrame> seen;
    for (int i = 0; i < frames; ++i) {
        seen.push_back({input.pointerPressed(), input.pointerHeld(), input.pointerReleased()});
        input.endFrame();
    }
    return seen;
}

// Needed for comparing whole vectors of frames with EXPECT_EQ.
bool operator==(const PointerFrame& a, const PointerFrame& b) {
    return a.pressed == b.pressed && a.held == b.held && a.released == b.released;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PointerFrame. Without it a failed comparison would print raw bytes.
void PrintTo(const PointerFrame& f, std::ostream* os) {
    *os << "{pressed " << f.pressed << ", held " << f.held << ", released " << f.released << "}";
}

TEST(Input, TapBetweenTwoFramesIsPressedThenReleased) {
    // The contact is already over when the first frame looks, yet that frame reports pressed and
    // held. The release follows one frame later, with held already false, and the third frame is
    // quiet.
    const std::vector<PointerFrame> tap = {
        {true, true, false}, {false, false, true}, {false, false, false}};
    {
        SCOPED_TRACE("finger");
        Input input;
        input.touchDown(3, {40, 50});
        input.touchUp(3, {40, 50});
        // Read before pointerFrames, which moves the input on by three frames.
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
        // The same finger comes down again while its first tap hasn't been shown yet. The second
        // tap gets an entry of its own instead of overwriting the first, so both go through Began
        // and Ended side by side.
        input.touchDown(0, {20, 20});
        input.touchUp(0, {20, 20});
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
    // A mouse move with no button down places the pointer but doesn't hold it.
    input.mouseMove({5, 5}, {5, 5});
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(5, 5));

    input.touchDown(7, {100, 100});
    input.endFrame();
    input.touchDown(8, {900, 100});  // a second finger is no new press
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_EQ(input.touchCount(), 2);
    // The pointer stays with finger 7, which came first, although finger 8 is the latest event.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 100));
    input.endFrame();

    input.touchUp(8, {900, 100});
    // Lifting a finger that doesn't lead the pointer is no release.
    EXPECT_FALSE(input.pointerReleased());
    input.endFrame();

    input.touchDown(9, {500, 500});
    // Finger 9 is down already when the leading finger lifts. The release is still reported, at
    // the place where finger 7 left the screen, and finger 9 takes over only in the next frame.
    input.touchUp(7, {110, 100});
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(110, 100));
    input.endFrame();
    // The remaining finger carries the pointer on, held but not pressed anew.
    EXPECT_EQ(input.touch(0).id, 9);
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerPressed());
    // The last finger has to be lifted and its frame closed before the mouse can lead the pointer
    // again.
    input.touchUp(9, {500, 500});
    input.endFrame();

    input.mouseDown({60, 70});
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(60, 70));
}

// A second down for a finger still listed means its up got lost. The touch goes on as one contact,
// moved from (10, 10) to (30, 10), a delta of (20, 0), rather than becoming a second touch.
TEST(Input, LostUpIsTakenAsAMove) {
    Input input;
    input.touchDown(1, {10, 10});
    input.endFrame();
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
    // Pressed and held are separate: a key tapped within the frame counts as pressed although it
    // is up again by now.
    EXPECT_TRUE(input.keyPressed(Key::H));
    EXPECT_FALSE(input.keyHeld(Key::H));
    EXPECT_FALSE(input.keyHeld(Key::W));
    input.endFrame();
    EXPECT_FALSE(input.backPressed());
    EXPECT_FALSE(input.keyPressed(Key::G));
    // endFrame clears the press but not the held state, which lasts until the key is reported up.
    EXPECT_TRUE(input.keyHeld(Key::G));
    input.setKey(Key::G, true);  // a repeat of a held key is no new press
    EXPECT_FALSE(input.keyPressed(Key::G));
}

TEST(Input, MouseMotionAddsUpWithinAFrame) {
    Input input;
    input.setPointerLocked(true);
    // Both calls give the same position, so the motion can only come from the second argument: (3,
    // -1) + (4, 2) = (7, 1).
    input.mouseMove({640, 360}, {3, -1});
    input.mouseMove({640, 360}, {4, 2});
    EXPECT_EQ(input.mouseMotion(), glm::vec2(7, 1));
    input.endFrame();
    EXPECT_EQ(input.mouseMotion(), glm::vec2(0, 0));
    // The lock is a lasting setting, unlike the motion, and endFrame leaves it alone.
    EXPECT_TRUE(input.pointerLocked());
}

// A captured cursor drifts unseen; its clicks land under the crosshair, never on a widget
// at the edge of the screen.
TEST(Input, LockedMouseContactSitsAtTheScreenCentre) {
    Input input;
    // The size must be known for the locked contact: its place is half of it, (640, 360).
    input.setScreenSize({1280, 720});
    input.setPointerLocked(true);
    input.mouseMove({1200, 40}, {5, 0});
    input.mouseDown({1210, 40});
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(640, 360));
    input.endFrame();
    input.setPointerLocked(false);
    input.mouseUp({1210, 40});
    // With the lock off, the mouse's reported position counts again.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(1210, 40));
}

TEST(Input, BottomLeftOriginFlipsAgainstTheScreenHeight) {
    Input input;
    // A default size applies until setScreenSize is called.
    EXPECT_EQ(input.screenSize(), Input::DefaultScreenSize);
    input.setScreenSize({1280, 720});
    EXPECT_EQ(input.screenSize(), glm::ivec2(1280, 720));
    // Only y is flipped: 720 - 20 = 700, while x stays 100.
    EXPECT_EQ(input.bottomLeftOrigin({100, 20}), glm::vec2(100, 700));
}

}  // namespace
}  // namespace mg
