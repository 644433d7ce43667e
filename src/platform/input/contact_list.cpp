/*
 * Moves contacts through their phases as events arrive between frames. down(), move(), up() and
 * cancelAll() touch only contacts that are still live, and advance() prepares the list for the
 * next frame. An end that reaches a contact still in Began waits in heldBack under the contact's
 * index; that index holds because only advance() removes contacts, and it empties heldBack as
 * well.
 */
#include "platform/input/contact_list.hpp"

#include <algorithm>

namespace mg {

// One id can be listed twice when a finger lifts and returns within a frame; skipping the ended
// entry finds the new one. The pointer is good until contacts next grows or advances.
Touch* ContactList::live(int id) {
    for (std::size_t i = 0; i < contacts.size(); ++i)
        if (contacts[i].id == id && !contacts[i].finished() && !endHeldBack(i)) return &contacts[i];
    return nullptr;
}

bool ContactList::endHeldBack(std::size_t index) const {
    return std::any_of(heldBack.begin(), heldBack.end(),
                       [index](const HeldBackEnd& end) { return end.index == index; });
}

void ContactList::down(int id, glm::vec2 position) {
    if (live(id)) {
        move(id, position);
        return;
    }
    contacts.push_back(Touch{id, position, glm::vec2{0.0f}, TouchPhase::Began});
}

void ContactList::move(int id, glm::vec2 position) {
    Touch* touch = live(id);
    if (!touch || touch->position == position) return;
    // A contact that began this frame has no earlier frame to measure from: its delta
    // stays zero and the next frame measures from where it is now.
    if (touch->phase != TouchPhase::Began) {
        // Moves within a frame add up: x going 10, 15, 12 gives a delta of 2.
        touch->delta += position - touch->position;
        touch->phase = TouchPhase::Moved;
    }
    touch->position = position;
}

void ContactList::up(int id, glm::vec2 position, TouchPhase endPhase) {
    if (Touch* touch = live(id))
        end(static_cast<std::size_t>(touch - contacts.data()), position, endPhase);
}

void ContactList::cancelAll() {
    for (std::size_t i = 0; i < contacts.size(); ++i)
        if (!contacts[i].finished() && !endHeldBack(i))
            end(i, contacts[i].position, TouchPhase::Canceled);
}

void ContactList::end(std::size_t index, glm::vec2 position, TouchPhase phase) {
    Touch& touch = contacts[index];
    if (touch.phase == TouchPhase::Began) {
        // The contact keeps Began and its position for this frame; advance() applies the end.
        heldBack.push_back({index, position, phase});
        return;
    }
    touch.delta += position - touch.position;
    touch.position = position;
    touch.phase = phase;
}

void ContactList::advance() {
    std::vector<Touch> next;
    next.reserve(contacts.size());
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        Touch touch = contacts[i];
        // The frame just over has shown this end, so the contact goes.
        if (touch.finished()) continue;
        touch.delta = glm::vec2{0.0f};
        touch.phase = TouchPhase::Stationary;
        for (const HeldBackEnd& end : heldBack) {
            if (end.index != i) continue;
            // A tap down at x 10 and up at x 14 shows Began at 10, then Ended at 14 with a delta
            // of 4.
            touch.delta = end.position - touch.position;
            touch.position = end.position;
            touch.phase = end.phase;
        }
        next.push_back(touch);
    }
    contacts = std::move(next);
    heldBack.clear();
}

}  // namespace mg
