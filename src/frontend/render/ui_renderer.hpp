#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/ui/color.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class Engine;
class Graphic;
class Image;
class PictureCache;
struct Picture;
class QuadBatch;
class SceneObject;
class Text;
class TextRenderer;

// Draws every active canvas, lowest sort order first, each as a walk down its tree: a
// parent before its children, siblings in order. Images and texts take their rectangles from
// the UI layout (stretchable pictures keep their corners), pressed and disabled controls
// tint their target graphic, and whatever lies in a scroll view's viewport is clipped to it.
class UiRenderer {
public:
    UiRenderer(QuadBatch& batch, PictureCache& pictures, TextRenderer& text)
        : batch(batch), pictures(pictures), text(text) {}

    void draw(const Engine& engine, glm::vec2 screenPixels);

private:
    void drawTree(const SceneObject& object, const UiBox& reference, std::optional<UiBox> clip);
    void drawImage(const Image& image, const UiBox& rect, Color tint);
    void drawSliced(const Image& image, const Picture& picture, const UiBox& rect, Color color);
    void drawText(const Text& label, const UiBox& rect, Color tint);
    Color tintOf(const Graphic& graphic) const;

    QuadBatch& batch;
    PictureCache& pictures;
    TextRenderer& text;
    // Refreshed each frame.
    glm::vec2 screen{1.0f};
    std::unordered_map<const Graphic*, Color> tints;
    std::unordered_set<const SceneObject*> viewports;
};

}  // namespace mg
