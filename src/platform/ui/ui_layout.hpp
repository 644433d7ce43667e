#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/ui/ui_box.hpp"

namespace mg {

class Canvas;
class SceneObject;

// Turns anchors into rectangles. Reference space: the canvas's rectangle with its origin at
// the bottom-left corner of the screen, y up, 1080 units high. Screen space: pixels, origin
// at the top-left corner, y down (as touches arrive).
class UiLayout {
public:
    static constexpr float referenceWidth = 1920.0f;
    static constexpr float referenceHeight = 1080.0f;

    struct Placement {
        UiBox reference;
        UiBox screen;
    };

    // Screen pixels per reference pixel.
    static float scale(glm::vec2 screenSize) { return screenSize.y / referenceHeight; }
    // The canvas's rectangle in reference space.
    static UiBox canvasBox(glm::vec2 screenSize);

    static glm::vec2 screenToReference(glm::vec2 pixel, glm::vec2 screenSize);
    static glm::vec2 referenceToScreen(glm::vec2 point, glm::vec2 screenSize);
    static UiBox referenceToScreen(const UiBox& box, glm::vec2 screenSize);

    // The topmost canvas above (or on) the object, or null when it is not under a canvas.
    static Canvas* rootCanvas(const SceneObject& object);

    // The object's rectangle for a screen of the given size. An object without a
    // RectTransform fills its parent. nullopt when the object is under no canvas.
    static std::optional<Placement> place(const SceneObject& object, glm::vec2 screenSize);
    // The same, for the screen size its root canvas last saw.
    static std::optional<Placement> place(const SceneObject& object);
    // The object's rectangle given its parent's (reference space), for walks down the tree
    // that start at the root canvas with canvasBox().
    static UiBox placeInParent(const SceneObject& object, const UiBox& parentBox);
};

}  // namespace mg
