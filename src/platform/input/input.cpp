/*
 * Feeds touch and mouse events into two contact lists and derives a single pointer from them,
 * fingers first. The pointer queries all go through pointerContact(), so they agree within a
 * frame. Each positioned event also updates restingPointer, the answer when there is no contact.
 * endFrame() has to follow each frame, or presses and motion would show again in the next.
 */
#include "platform/input/input.hpp"

namespace mg {

namespace {

constexpr int MouseContactId = 0;

}  // namespace

const Touch* Input::pointerContact() const {
    // A lifted finger stays in front for its last frame, so its release is seen before another
    // finger takes over.
    if (!fingers.touches().empty()) return &fingers.touches().front();
    if (!mouseButton.touches().empty()) return &mouseButton.touches().front();
    return nullptr;
}

bool Input::pointerPressed() const {
    const Touch* contact = pointerContact();
    return contact && contact->phase == TouchPhase::Began;
}

bool Input::pointerHeld() const {
    const Touch* contact = pointerContact();
    return contact && !contact->finished();
}

bool Input::pointerReleased() const {
    const Touch* contact = pointerContact();
    return contact && contact->finished();
}

glm::vec2 Input::pointerPosition() const {
    const Touch* contact = pointerContact();
    return contact ? contact->position : restingPointer;
}

glm::vec2 Input::mouseContactAt(glm::vec2 position) const {
    // With a 1920 by 1080 screen, a locked mouse always reports (960, 540).
    return lockWanted ? glm::vec2(screen) * 0.5f : position;
}

void Input::touchDown(int id, glm::vec2 position) {
    fingers.down(id, position);
    restingPointer = position;
}

void Input::touchMove(int id, glm::vec2 position) {
    fingers.move(id, position);
    restingPointer = position;
}

void Input::touchUp(int id, glm::vec2 position) {
    fingers.up(id, position);
    restingPointer = position;
}

void Input::cancelTouches() {
    fingers.cancelAll();
    mouseButton.cancelAll();
}

void Input::mouseDown(glm::vec2 position) {
    position = mouseContactAt(position);
    mouseButton.down(MouseContactId, position);
    restingPointer = position;
}

void Input::mouseMove(glm::vec2 position, glm::vec2 motion) {
    position = mouseContactAt(position);
    // With the button up there is no contact to move, and only restingPointer changes.
    mouseButton.move(MouseContactId, position);
    restingPointer = position;
    // Summed over the frame's events and kept apart from the position, which stands still while
    // locked.
    motionThisFrame += motion;
}

void Input::mouseUp(glm::vec2 position) {
    position = mouseContactAt(position);
    mouseButton.up(MouseContactId, position);
    restingPointer = position;
}

void Input::setKey(Key key, bool down) {
    // A repeated down for a key already held is not a new press.
    if (down && !keysHeld[index(key)]) keysPressed[index(key)] = true;
    keysHeld[index(key)] = down;
}

void Input::endFrame() {
    fingers.advance();
    mouseButton.advance();
    // Held keys, the resting position and the lock are state rather than events, so they carry
    // over.
    motionThisFrame = glm::vec2{0.0f};
    keysPressed.fill(false);
    backThisFrame = false;
    focusLostSinceFrame = false;
}

}  // namespace mg
