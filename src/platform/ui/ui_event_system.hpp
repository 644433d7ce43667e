#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/touch.hpp"

namespace mg {

class Canvas;
class ClosesOnBack;
class Engine;
class Input;
class InputField;
class SceneObject;
class Selectable;
class UiControl;

// Routes touches to widgets. The application owns one per engine and calls update() once a
// frame before the engine's frame. A finger that comes down on a widget keeps it for its
// whole press: a press and release on the same button clicks it; on a slider it drags the
// value; on a scroll view (or on a button or toggle inside one, once the finger has moved
// far enough) it drags the content; on a toggle a release on it flips it; on an input field
// it gives the field focus. Canvases with a higher sort order are on top; within a canvas
// later siblings and children are on top of earlier ones and of their parent.
class UiEventSystem {
public:
    // How far (reference pixels) a finger moves before a press inside a scroll view becomes a
    // scroll.
    static constexpr float dragThreshold = 24.0f;
    // The id under which the mouse button takes part when no finger touches (the desktop).
    static constexpr int mouseId = std::numeric_limits<int>::min();

    // Routes the touches of the canvases of inputGroup alone (Canvas::inputGroup).
    explicit UiEventSystem(Engine& host, int inputGroup = 0);
    ~UiEventSystem();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // Reads this frame's touches (or the mouse) and the screen size; also gives every canvas
    // the screen size, so layout queries during the frame match the screen. Gives the back
    // key to the topmost dialog that closes on it (and takes it from the frame), and moves
    // or presses the keyboard focus with the arrows, Tab and Enter.
    void update(Input& input);

    // The button or toggle the keyboard focus is on (drawn with a ring), or null. Only
    // controls the player could tap reach it: active, interactable and not covered at their
    // centre by anything above them. A touch or click hides it until the next arrow or Tab.
    Selectable* keyboardFocus() const;

    // The finger came down on a raycast target of an active canvas (for its whole press, and
    // in the frame it lifts). The game's look pad ignores such fingers.
    bool pointerOverUi(int touchId) const;
    // The widget the finger holds, if any.
    UiControl* heldControl(int touchId) const;

    // The topmost raycast target under a screen pixel, or null.
    SceneObject* raycast(glm::vec2 pixel, glm::vec2 screenSize) const;

    // The field that has keyboard focus (the front end shows the keyboard while there is
    // one); typing goes to it.
    InputField* focusedField() const;
    void typeText(std::string_view typed);
    void backspace();
    // Ends the edit of the focused field, if any (its onEndEdit runs).
    void clearFocus();

private:
    struct Finger;
    struct Hit;

    // The canvases of this router's group, the one drawn first first.
    std::vector<Canvas*> routedCanvases() const;
    Hit hitTest(glm::vec2 pixel, glm::vec2 screenSize) const;
    // The control a tap on the pixel would reach, or null.
    UiControl* controlAt(glm::vec2 pixel, glm::vec2 screenSize) const;
    void track(int id, TouchPhase phase, glm::vec2 pixel, glm::vec2 screenSize);
    void trackMouse(const Input& input, glm::vec2 screenSize);
    void begin(Finger& finger, glm::vec2 screenSize);
    void move(Finger& finger, glm::vec2 pixel, glm::vec2 screenSize);
    void end(Finger& finger, glm::vec2 pixel, glm::vec2 screenSize, bool canceled);
    void setFocus(InputField& field);
    ClosesOnBack* topmostDialog() const;
    void steerKeyboardFocus(const Input& input, glm::vec2 screenSize);
    // Every control the keyboard can reach now, in reading order.
    std::vector<Selectable*> keyboardReachable(glm::vec2 screenSize) const;
    void setKeyboardFocus(Selectable* control);

    Engine& engine;
    int group;
    std::vector<Finger> fingers;
    InputField* focus = nullptr;
    glm::vec2 canvasesToldSize{-1.0f};
    glm::vec2 canvasesToldMargins{-1.0f};
    std::uint64_t canvasesToldVersion = 0;
    std::weak_ptr<const bool> focusAlive;
    Selectable* keyboardFocused = nullptr;
    std::weak_ptr<const bool> keyboardFocusAlive;
    bool mouseWasHeld = false;
};

}  // namespace mg
