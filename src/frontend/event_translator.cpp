/*
 * Passes SDL events to the game's input and the focused text field, and returns an outcome for
 * what the caller has to handle, such as a resize or a quit. setScreen has to run before positions
 * arrive and again after a size change, since they are converted with the values it stored. The
 * finger map links a touch's press to its later moves and lift; losing focus empties it, so what
 * still comes from those fingers is ignored.
 */
#include "frontend/event_translator.hpp"

#include <algorithm>
#include <optional>

#include "frontend/key_names.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg {
namespace {

// The keys that steer the menus, which keep their jobs whatever the mission's keys are.
std::optional<Key> menuKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

bool isEnter(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_RETURN ||
           key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
}

// F11, or Alt+Enter, as desktop games take it.
bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_F11 || (isEnter(key) && (key.keysym.mod & KMOD_ALT));
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    // The phone's key is looked for both as a scancode and as a keycode, so either one is enough.
    return key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
           key.keysym.scancode == SDL_SCANCODE_AC_BACK || key.keysym.sym == SDLK_AC_BACK;
}

}  // namespace

void EventTranslator::setScreen(glm::ivec2 drawablePixels, glm::vec2 pixelsPerPoint) {
    drawable = drawablePixels;
    // The canvas follows from the drawable size, so both change together; a stale canvas would
    // shift every contact.
    canvas = CanvasArea::in(drawablePixels);
    scale = pixelsPerPoint;
}

glm::vec2 EventTranslator::fingerPosition(float x, float y) const {
    // Finger positions are shares of the window, so they scale by the drawable size and not by
    // scale: (0.5, 0.5) on 1080 by 1920 is pixel (540, 960) before toCanvas.
    return canvas.toCanvas(glm::vec2(x, y) * glm::vec2(drawable));
}

glm::vec2 EventTranslator::mousePosition(int x, int y) const {
    // The mouse comes in window coordinates: at a scale of 2, (100, 50) is drawable pixel (200,
    // 100).
    return canvas.toCanvas(glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale);
}

int EventTranslator::fingerId(SDL_FingerID finger) {
    if (const auto it = fingers.find(finger); it != fingers.end()) return it->second;
    // Takes the lowest id that no finger holds: with 1 and 3 in use, the next finger gets 2.
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(),
                       [id](const auto& known) { return known.second == id; }))
        ++id;
    fingers.emplace(finger, id);
    return id;
}

// Lets go of everything at once, because the releases may go elsewhere once the window has lost
// focus and a key would stay held. With the map cleared, a finger's later lift finds no entry and
// is not reported on top of the cancel.
void EventTranslator::loseFocus(Input& input) {
    input.loseFocus();
    input.cancelTouches();
    fingers.clear();
    for (int k = 0; k < KeyCount; ++k) input.setKey(static_cast<Key>(k), false);
}

EventTranslator::Outcome EventTranslator::translate(const SDL_Event& event, Input& input,
                                                    UiEventSystem& ui) {
    switch (event.type) {
        case SDL_QUIT:
            return Outcome::Quit;
        case SDL_WINDOWEVENT:
            return windowEvent(event.window, input);
        case SDL_APP_WILLENTERBACKGROUND:
            loseFocus(input);
            return Outcome::Backgrounded;
        case SDL_APP_DIDENTERFOREGROUND:
            return Outcome::Foregrounded;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(event.button, input);
            break;
        case SDL_MOUSEMOTION:
            // This motion was made from a touch, which also arrives as a finger event.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // The movement is scaled but not put through toCanvas: a difference between two
            // positions has no origin to shift.
            input.mouseMove(mousePosition(event.motion.x, event.motion.y),
                            glm::vec2(static_cast<float>(event.motion.xrel),
                                      static_cast<float>(event.motion.yrel)) *
                                scale);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            fingerEvent(event.tfinger, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Checked before keyEvent, so that Alt+Enter does not also press Enter or close a text
            // field. Repeats and the release count as handled, so holding the key toggles once.
            if (isFullscreenKey(event.key))
                return event.key.type == SDL_KEYDOWN && !event.key.repeat
                           ? Outcome::ToggleFullscreen
                           : Outcome::Handled;
            keyEvent(event.key, input, ui);
            break;
        case SDL_TEXTINPUT:
            if (ui.focusedField()) ui.typeText(event.text.text);
            break;
        default:
            break;
    }
    return Outcome::Handled;
}

EventTranslator::Outcome EventTranslator::windowEvent(const SDL_WindowEvent& window, Input& input) {
    switch (window.event) {
        // SDL sends this one for size changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Outcome::Resized;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            loseFocus(input);
            return Outcome::Handled;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            loseFocus(input);
            return Outcome::Backgrounded;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return Outcome::Foregrounded;
        default:
            return Outcome::Handled;
    }
}

void EventTranslator::mouseButton(const SDL_MouseButtonEvent& button, Input& input) {
    // Fingers arrive as finger events; SDL's mouse copies of them would press twice.
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_RIGHT) {
        input.setKey(Key::RightButton, down);
        return;
    }
    if (button.button != SDL_BUTTON_LEFT) return;
    if (down)
        input.mouseDown(mousePosition(button.x, button.y));
    else
        input.mouseUp(mousePosition(button.x, button.y));
}

void EventTranslator::fingerEvent(const SDL_TouchFingerEvent& finger, Input& input) {
    const glm::vec2 at = fingerPosition(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) {
        input.touchDown(fingerId(finger.fingerId), at);
        return;
    }
    // An unknown finger is one that was down when focus went, so its moves and lift are dropped.
    const auto it = fingers.find(finger.fingerId);
    if (it == fingers.end()) return;
    if (finger.type == SDL_FINGERMOTION) {
        input.touchMove(it->second, at);
        return;
    }
    // The id is read through the iterator, so the erase comes last; it also frees the id for the
    // next finger.
    input.touchUp(it->second, at);
    fingers.erase(it);
}

void EventTranslator::keyEvent(const SDL_KeyboardEvent& key, Input& input, UiEventSystem& ui) {
    const bool down = key.type == SDL_KEYDOWN;
    // Comes before the text field check, so back works while typing too.
    if (isBackKey(key)) {
        if (down && !key.repeat) input.pressBack();
        return;
    }
    if (ui.focusedField()) {
        // While a field has the keyboard, keys edit it and steer nothing.
        if (down && key.keysym.scancode == SDL_SCANCODE_BACKSPACE) ui.backspace();
        if (down && isEnter(key)) ui.clearFocus();
        // Only presses stop here. A release goes on, so that a key held since before the field
        // took focus does not stay down.
        if (down) return;
    }
    // Repeats are dropped only after the field has had them, so holding Backspace keeps deleting.
    if (key.repeat) return;
    // Physical key positions, so that the movement keys sit under the left hand on any
    // layout.
    if (const auto menu = menuKey(key.keysym.scancode))
        input.setKey(*menu, down);
    else if (const auto name = bindableKeyName(key.keysym.scancode))
        input.setKeyboardKey(*name, down);
}

}  // namespace mg
