/*
 * Feeds hand-made SDL events to the translator and checks what reaches the input state and the
 * focused text field. Small functions build the events, and feed() passes each one on together
 * with the fixture's input and UI. The translator remembers which fingers are down from one event
 * to the next, and a press lasts in the input until endFrame(), so the order of events and frame
 * ends matters.
 */
#include "frontend/event_translator.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "scene_fixture.hpp"

namespace mg {
namespace {

// Mouse positions are in window units, so the fixture's scale of 2 doubles them. The which field
// tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL gives to mouse events it makes from
// touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in the window units of the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, SDL_Keycode sym = SDLK_UNKNOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copying at most one byte less than the array holds leaves its last zero in place, so the
    // text is always terminated.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

// A 640 x 360 window drawn at 1280 x 720 pixels (a high-density screen).
class EventTranslatorTest : public ::testing::Test {
protected:
    EventTranslatorTest() { events.setScreen({1280, 720}, {2.0f, 2.0f}); }

    EventTranslator::Outcome feed(const SDL_Event& e) {
        return events.translate(e, scene.input, scene.ui);
    }

    test::SceneFixture scene{{1280, 720}};
    EventTranslator events;
};

TEST_F(EventTranslatorTest, TheLeftButtonIsTheMouseAndItsCopiesOfFingersAreIgnored) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(scene.input.pointerPressed());

    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    EXPECT_TRUE(scene.input.pointerPressed());
    EXPECT_EQ(scene.input.pointerPosition(), glm::vec2(200, 100));
    EXPECT_EQ(scene.input.touchCount(), 0);
    scene.input.endFrame();

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 110;
    motion.motion.y = 50;
    motion.motion.xrel = 10;
    feed(motion);
    // The motion is scaled like the position: 10 window units become 20 pixels.
    EXPECT_EQ(scene.input.mouseMotion(), glm::vec2(20, 0));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 110, 50));
    EXPECT_TRUE(scene.input.pointerReleased());
}

TEST_F(EventTranslatorTest, FingersGetSmallIdsReusedAfterTheyLift) {
    feed(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    feed(finger(SDL_FINGERDOWN, 9002, 0.1f, 0.1f));
    ASSERT_EQ(scene.input.touchCount(), 2);
    EXPECT_EQ(scene.input.touch(0).id, 1);
    EXPECT_EQ(scene.input.touch(0).position, glm::vec2(640, 180));
    EXPECT_EQ(scene.input.touch(1).id, 2);

    feed(finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    feed(finger(SDL_FINGERMOTION, 4242, 0.3f, 0.3f));  // never went down: no touch
    // The frames end so that the lifted touch leaves the list. The new finger then takes the freed
    // id 1, while finger 9002 keeps id 2.
    scene.input.endFrame();
    scene.input.endFrame();
    feed(finger(SDL_FINGERDOWN, 9003, 0.9f, 0.9f));
    ASSERT_EQ(scene.input.touchCount(), 2);
    EXPECT_EQ(scene.input.touch(1).id, 1);
    EXPECT_EQ(events.fingersDown(), 2u);
}

// A portrait window shows the landscape canvas as a band across its middle: positions
// arrive in the band's pixels, and a finger on a bar keeps to the band's nearest edge.
TEST_F(EventTranslatorTest, APortraitWindowMapsPositionsIntoItsLetterboxBand) {
    events.setScreen({720, 1280}, {1.0f, 1.0f});  // a band of 720 x 405 from row 437
    struct Case {
        float x, y;
        glm::vec2 expected;
    };
    // The band's height is 720 * 9 / 16 = 405. Row 0.05 * 1280 = 64 lies above the band and
    // becomes 0; row 0.99 * 1280 = 1267 lies below it and becomes 405.
    const Case cases[] = {
        {0.5f, 0.5f, {360, 202.5f}},
        {0.25f, 437.0f / 1280.0f, {180, 0}},
        {0.1f, 0.05f, {72, 0}},
        {1.0f, 0.99f, {720, 405}},
    };
    SDL_FingerID id = 7000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        feed(finger(SDL_FINGERDOWN, ++id, c.x, c.y));
        // Earlier fingers are still down, so the newest touch is the last in the list.
        const Touch& touch = scene.input.touch(scene.input.touchCount() - 1);
        EXPECT_NEAR(touch.position.x, c.expected.x, 0.5f);
        EXPECT_NEAR(touch.position.y, c.expected.y, 0.5f);
    }
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 640));
    EXPECT_NEAR(scene.input.pointerPosition().y, 640.0f - 437.0f, 0.5f);
}

TEST_F(EventTranslatorTest, EscapeAndThePhoneBackKeyPressBackOncePerPress) {
    struct Case {
        SDL_Scancode code;
        SDL_Keycode sym;
    };
    // The last case has no scancode, so the key has to be known by its keycode alone.
    const Case cases[] = {{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
                          {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK},
                          {SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sym);
        // The press of the previous case lasts until the frame ends and would fail the first check
        // below.
        scene.input.endFrame();
        feed(key(SDL_KEYDOWN, c.code, c.sym, true));
        EXPECT_FALSE(scene.input.backPressed());
        feed(key(SDL_KEYDOWN, c.code, c.sym));
        EXPECT_TRUE(scene.input.backPressed());
    }
}

TEST_F(EventTranslatorTest, LosingFocusLiftsFingersAndKeys) {
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT));
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    scene.input.endFrame();
    EXPECT_TRUE(scene.input.keyHeld(Key::W));
    EXPECT_TRUE(scene.input.keyHeld(Key::Shift));

    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(scene.input.keyHeld(Key::W));
    EXPECT_FALSE(scene.input.keyHeld(Key::Shift));
    // The touch stays in the list for now with its phase canceled, while the translator already
    // counts no finger down.
    ASSERT_EQ(scene.input.touchCount(), 1);
    EXPECT_EQ(scene.input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(events.fingersDown(), 0u);
}

TEST_F(EventTranslatorTest, WindowEventsReportResizeQuitAndTheBackground) {
    using Outcome = EventTranslator::Outcome;
    const auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    const struct {
        SDL_Event event;
        Outcome outcome;
    } cases[] = {
        {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), Outcome::Resized},
        {app(SDL_QUIT), Outcome::Quit},
        {windowEvent(SDL_WINDOWEVENT_MOVED), Outcome::Handled},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Outcome::Handled},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), Outcome::Backgrounded},
        {windowEvent(SDL_WINDOWEVENT_HIDDEN), Outcome::Backgrounded},
        {app(SDL_APP_WILLENTERBACKGROUND), Outcome::Backgrounded},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), Outcome::Foregrounded},
        {windowEvent(SDL_WINDOWEVENT_SHOWN), Outcome::Foregrounded},
        {app(SDL_APP_DIDENTERFOREGROUND), Outcome::Foregrounded},
    };
    // One translator takes all the events in turn, so each Backgrounded or Foregrounded is
    // reported even when the one before was the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event.type == SDL_WINDOWEVENT ? c.event.window.event : c.event.type);
        EXPECT_EQ(feed(c.event), c.outcome);
    }
}

TEST_F(EventTranslatorTest, GoingToTheBackgroundLiftsFingersAndKeys) {
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // No focus event comes first, so minimizing alone has to lift them.
    feed(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(scene.input.keyHeld(Key::W));
    EXPECT_EQ(events.fingersDown(), 0u);
}

TEST_F(EventTranslatorTest, TheFocusedFieldTakesTextAndEditingKeys) {
    SceneObject& object = scene.widget("nameField", {0, 0}, {1920, 1080});
    object.add<Image>();
    auto& field = object.add<InputField>();
    // The limit counts characters, not bytes: 名字<b> is 5 characters but 9 bytes in UTF-8.
    field.setCharacterLimit(8);

    feed(typed("ignored"));
    EXPECT_EQ(field.text(), "");

    // A tap on the field gives it the keyboard.
    scene.input.mouseDown({640, 360});
    // The tap is written straight to the input in pixels, and focus moves only when the UI
    // processes it.
    scene.ui.update(scene.input);
    ASSERT_EQ(scene.ui.focusedField(), &field);

    feed(typed("名字"));
    feed(typed("<b>"));
    EXPECT_EQ(field.text(), "名字<b>");
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
    // A repeated backspace still deletes, unlike a repeated Back key, and each one removes a whole
    // character.
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true));
    EXPECT_EQ(field.text(), "名字<");
    // Letters typed into the field do not walk the player.
    feed(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    EXPECT_FALSE(scene.input.keyHeld(Key::W));

    feed(key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    EXPECT_EQ(scene.ui.focusedField(), nullptr);
    // Return gives up the focus but keeps the text, so this letter goes nowhere.
    feed(typed("x"));
    EXPECT_EQ(field.text(), "名字<");
}

}  // namespace
}  // namespace mg
