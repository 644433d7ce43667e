/*
 * Matches the input's touches to tracked fingers each frame and turns them into move, sprint, fire
 * and look. onFrame first drops fingers that vanished, then gives new ones a role and gathers the
 * drags, then forgets the lifted ones. Last it writes the player's input or, when time stands
 * still, lets go of what it held. A tracked finger with the Move role always has a stick to go
 * with it, which the loop relies on.
 */
#include "gameplay/player/touch_controls.hpp"

#include <algorithm>

#include "gameplay/player/first_person_player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_control.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {

void TouchControls::onStart() {
    player = object().get<FirstPersonPlayer>();
    placeStickPictures();
}

const TouchControls::Role* TouchControls::roleOf(int touchId) const {
    const auto it = std::find_if(fingers.begin(), fingers.end(),
                                 [touchId](const Finger& f) { return f.id == touchId; });
    return it == fingers.end() ? nullptr : &it->role;
}

glm::vec2 TouchControls::stickKnobPosition() const {
    if (!stick) return glm::vec2(0.0f);
    const glm::vec2 offset = stick->thumb - stick->centre;
    const float length = glm::length(offset);
    // Only the picture stops at the rim; the thumb keeps its true position, which writeStick()
    // needs to tell a sprint.
    return length > StickRadius ? stick->centre + offset * (StickRadius / length) : stick->thumb;
}

TouchControls::Role TouchControls::roleFor(int touchId, glm::vec2 at, glm::vec2 screenSize) const {
    if (const UiEventSystem* ui = services().ui) {
        // Fire buttons come before the general test, so that a finger on one is not taken for a
        // Widget finger.
        if (const UiControl* held = ui->heldControl(touchId))
            for (const SceneObject* button : fireButtons)
                if (&held->object() == button) return Role::Fire;
        if (ui->pointerOverUi(touchId)) return Role::Widget;
    }
    // Both values are in raw screen units here, not in the reference pixels used for the stick and
    // the drags.
    const bool stickSide = stickOnRight ? at.x >= 0.5f * screenSize.x : at.x < 0.5f * screenSize.x;
    return stickSide && !stick ? Role::Move : Role::Look;
}

glm::vec2 TouchControls::lookStep(Finger& finger, glm::vec2 at) const {
    glm::vec2 moved = at - finger.counted;
    const float length = glm::length(moved);
    // A resting finger's wobble is left to add up until it is a real movement.
    if (length < JitterPixels) return glm::vec2(0.0f);
    // Moves all the way to at even when the step is cut, so the excess is not paid out next frame:
    // a jump of 200 pixels turns 160 * 0.16 = 25.6 degrees and no more.
    finger.counted = at;
    if (length > MaxStepPixels) moved *= MaxStepPixels / length;
    return moved * DegreesPerPixel;
}

void TouchControls::onFrame() {
    const Input* input = services().input;
    if (!player || !input) return;
    const glm::vec2 screen(input->screenSize());
    const auto& touches = input->touches();

    // A finger the input no longer lists (a scene change, the app sent away) has no role.
    std::erase_if(fingers, [&touches](const Finger& f) {
        return std::none_of(touches.begin(), touches.end(),
                            [&f](const Touch& t) { return t.id == f.id; });
    });
    // Has to precede the handing out of roles, or a vanished finger's stick would keep a new thumb
    // from getting one.
    if (stick && !roleOf(stick->id)) stick.reset();

    glm::vec2 look(0.0f);
    bool fireHeld = false;
    for (const Touch& touch : touches) {
        // Reference space has y up, so a drag upwards looks up.
        const glm::vec2 at = UiLayout::screenToReference(touch.position, screen);
        auto finger = std::find_if(fingers.begin(), fingers.end(),
                                   [&touch](const Finger& f) { return f.id == touch.id; });
        if (finger == fingers.end()) {
            if (touch.finished()) continue;
            const Role role = roleFor(touch.id, touch.position, screen);
            if (role == Role::Move) stick = Stick{touch.id, at, at};
            fingers.push_back({touch.id, role, at});
            finger = std::prev(fingers.end());
        }
        switch (finger->role) {
            case Role::Move:
                stick->thumb = at;
                break;
            case Role::Fire:
                fireHeld = fireHeld || !touch.finished();
                look += lookStep(*finger, at);
                break;
            case Role::Look:
                look += lookStep(*finger, at);
                break;
            case Role::Widget:
                break;
        }
    }
    // Lifted fingers go only after the loop, so that their last movement still counts.
    std::erase_if(fingers, [&touches](const Finger& f) {
        return std::any_of(touches.begin(), touches.end(),
                           [&f](const Touch& t) { return t.id == f.id && t.finished(); });
    });

    // The drags were measured above even while time stands still, so counted keeps up and the view
    // does not jump on resuming.
    if (engine().clock().timeScale() <= 0.0) {
        letGo();
    } else {
        writeInput(look, fireHeld);
    }
    // Comes after writeInput(), so a lifted stick steers for this frame still; the next one finds
    // no stick but moving set, and writes the stop.
    if (stick && !roleOf(stick->id)) stick.reset();
    placeStickPictures();
}

void TouchControls::writeInput(glm::vec2 look, bool fireHeld) {
    PlayerInput& wanted = player->input;
    if (stick) {
        writeStick();
    } else if (moving) {
        wanted.move = glm::vec2(0.0f);
        wanted.sprint = false;
        moving = false;
    }
    if (fireHeld || firing) wanted.fire = fireHeld;
    firing = fireHeld;
    wanted.look += look;
}

void TouchControls::writeStick() {
    const glm::vec2 offset = stick->thumb - stick->centre;
    // A thumb 78.4 pixels out has a share of 0.56 and walks at (0.56 - 0.12) / 0.88 = half speed;
    // beyond 175 pixels it sprints. The dead zone test also keeps a zero offset away from
    // normalize().
    const float share = glm::length(offset) / StickRadius;
    PlayerInput& wanted = player->input;
    // Speed grows from nothing at the dead zone's edge, so the walk never starts with a jolt.
    wanted.move = share <= DeadZone ? glm::vec2(0.0f)
                                    : glm::normalize(offset) *
                                          std::min(1.0f, (share - DeadZone) / (1.0f - DeadZone));
    wanted.sprint = share > 1.0f + SprintBeyondRim;
    moving = true;
}

void TouchControls::letGo() {
    if (!player) return;
    if (moving) {
        player->input.move = glm::vec2(0.0f);
        player->input.sprint = false;
    }
    if (firing) player->input.fire = false;
    moving = firing = false;
}

void TouchControls::placeStickPictures() {
    for (RectTransform* picture : {stickRing, stickKnob})
        if (picture) picture->object().setActive(stick.has_value());
    if (!stick) return;
    if (stickRing) stickRing->anchoredPosition = stick->centre;
    if (stickKnob) stickKnob->anchoredPosition = stickKnobPosition();
}

void TouchControls::onDisable() {
    // The release is written before the state is dropped, and the pictures are placed last, once
    // the stick is gone, so that they hide.
    letGo();
    fingers.clear();
    stick.reset();
    placeStickPictures();
}

}  // namespace mg
