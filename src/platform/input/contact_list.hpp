#pragma once
#include <cstddef>
#include <vector>

#include "platform/input/touch.hpp"

namespace mg {

// The contacts of one kind (fingers, or the mouse button) and how their phases move on
// from frame to frame. Events arrive between two frames and are seen by the next one.
// A contact that goes down and up before any frame has seen it still shows Began in that
// frame and Ended in the one after, so a quick tap is never lost; its movement before the
// up is folded into the Ended frame's delta.
class ContactList {
public:
    const std::vector<Touch>& touches() const { return contacts; }

    // A second down for an id that is still on the screen means its up was lost: it is
    // taken as a move.
    void down(int id, glm::vec2 position);
    void move(int id, glm::vec2 position);
    void up(int id, glm::vec2 position, TouchPhase endPhase = TouchPhase::Ended);
    // Every contact still on the screen ends as Canceled (the app lost focus).
    void cancelAll();
    // After a frame: ended contacts go, the others rest as Stationary with no delta until
    // they move again, and ends held back for the next frame take effect.
    void advance();

private:
    struct HeldBackEnd {
        std::size_t index;
        glm::vec2 position;
        TouchPhase phase;
    };

    // The contact with this id that still takes events: not ended and no end held back.
    Touch* live(int id);
    bool endHeldBack(std::size_t index) const;
    // Ends the contact at index now, or in the next frame if this frame has not seen it.
    void end(std::size_t index, glm::vec2 position, TouchPhase phase);

    std::vector<Touch> contacts;
    std::vector<HeldBackEnd> heldBack;
};

}  // namespace mg
