#pragma once
#include <SDL_events.h>

#include <glm/glm.hpp>
#include <map>

#include "frontend/canvas_area.hpp"

namespace mg {

class Input;
class UiEventSystem;

// Turns window-library events into the game's input: the left mouse button as the mouse
// contact, the right one as a held key, each finger as a touch with a small id of its own (1 up,
// reused after it lifts), Escape and the phone's back key as the back key, typed text and Backspace
// to the focused text field, and the desktop keys that stand in for the touch controls.
class EventTranslator {
public:
    // Backgrounded: the window was minimised or hidden, or the phone sent the app to the
    // background; Foregrounded: it is back.
    enum class Outcome { Handled, Resized, Quit, Backgrounded, Foregrounded, ToggleFullscreen };

    // Drawable pixels per window coordinate (more than 1 on a high-density screen), and the
    // drawable size that finger positions (0..1 of the window) scale to. Positions reach the
    // game in pixels of its canvas: in a letterboxed (portrait) window, from the band's corner.
    void setScreen(glm::ivec2 drawablePixels, glm::vec2 pixelsPerPoint);

    Outcome translate(const SDL_Event& event, Input& input, UiEventSystem& ui);

    // Fingers known to be down, for tests and for lifting them all when focus goes.
    std::size_t fingersDown() const { return fingers.size(); }

private:
    int fingerId(SDL_FingerID finger);
    glm::vec2 fingerPosition(float x, float y) const;
    glm::vec2 mousePosition(int x, int y) const;
    void loseFocus(Input& input);
    // The kinds of event translate hands on.
    Outcome windowEvent(const SDL_WindowEvent& window, Input& input);
    void mouseButton(const SDL_MouseButtonEvent& button, Input& input);
    void fingerEvent(const SDL_TouchFingerEvent& finger, Input& input);
    void keyEvent(const SDL_KeyboardEvent& key, Input& input, UiEventSystem& ui);

    glm::ivec2 drawable{1};
    CanvasArea canvas;
    glm::vec2 scale{1.0f};
    std::map<SDL_FingerID, int> fingers;
};

}  // namespace mg
