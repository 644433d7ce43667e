/*
 * Moves a model along one of two paths each late frame: the automatic spin, which restores its
 * size and the interface, or the first finger's drag, which hides the interface. onEnable must run
 * first, since it sets the touch area and the resting scale both paths rely on.
 */
#include "presentation/rotate_swipe.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "presentation/spin_axis.hpp"

namespace mg {

void RotateSwipe::onEnable() {
    const glm::ivec2 screen =
        services().input ? services().input->screenSize() : Input::DefaultScreenSize;
    xMin = static_cast<float>(screen.x) / 6.5f;
    xMax = static_cast<float>(screen.x) / 1.5f;
    // The vertical band is in whole pixels.
    const int bandTop = screen.y / 5;
    const int bandBottom = screen.y / 2;
    yMin = static_cast<float>(bandTop);
    yMax = static_cast<float>(bandBottom);
    _rect = {xMin, yMin, xMax, yMax};
    defaultScale = object().transform.localScale;
}

void RotateSwipe::onLateFrame() {
    const Input* input = services().input;
    auto& transform = object().transform;
    if (!input || input->touchCount() == 0 || onlyManualRotation) {
        if (const auto axis = firstAxis(x_Axis, y_Axis, z_Axis))
            transform.rotation = turnedAboutOwnAxis(
                transform.rotation, *axis,
                manualRotateSpeed * static_cast<float>(engine().clock().frameDelta()));
        ShowUIElements();
        return;
    }
    touch = input->touch(0);
    // A finger that rests or lies outside the area changes nothing, so an enlarged model stays
    // enlarged until the finger lifts.
    if (!_rect.contains(input->bottomLeftOrigin(touch.position)) ||
        touch.phase != TouchPhase::Moved)
        return;
    // At the default speed, 100 pixels to the right give -50 degrees.
    _rotation = glm::angleAxis(glm::radians(-touch.delta.x * rotateSpeed), glm::vec3(0, 1, 0));
    // Multiplying on the left turns about the world's axis; turnedAboutOwnAxis multiplies on the
    // right.
    transform.rotation = _rotation * transform.rotation;
    HideUIElements();
}

void RotateSwipe::ShowUIElements() {
    for (SceneObject* element : UIElements) element->transform.localScale = glm::vec3(1.0f);
    isScaled = false;
    object().transform.localScale = defaultScale;
}

void RotateSwipe::HideUIElements() {
    for (SceneObject* element : UIElements) element->transform.localScale = glm::vec3(0.0f);
    // The scaling below would compound with every moved frame, so it runs once until
    // ShowUIElements clears the flag.
    if (isScaled) return;
    isScaled = true;
    object().transform.localScale *= SwipeScale;
}

}  // namespace mg
