#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/color.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class Engine;
class Graphic;
class Image;
class ModelView;
class ModelViewPainter;
class PictureCache;
struct Picture;
class QuadBatch;
class SceneObject;
class StringCatalogue;
class Text;
class TextRenderer;

// Draws every active canvas, lowest sort order first, each as a walk down its tree: a
// parent before its children, siblings in order. Images and texts take their rectangles from
// the UI layout (stretchable pictures keep their corners), pressed and disabled controls
// tint their target graphic, the control with the keyboard focus has a ring round it, and whatever
// lies in a scroll view's viewport is clipped to it. A ModelView widget hands its rectangle to the
// model painter at its place in the walk: what is queued so far goes to the GPU first, and what
// follows draws over the model.
class UiRenderer {
public:
    UiRenderer(QuadBatch& quads, PictureCache& pictureCache, TextRenderer& textRenderer)
        : batch(quads), pictures(pictureCache), text(textRenderer) {}

    // Without a painter, model views draw nothing.
    void setModelViewPainter(ModelViewPainter* painter) { models = painter; }
    void draw(const Engine& engine, glm::vec2 screenPixels);

private:
    void drawTree(const SceneObject& object, const UiBox& reference, std::optional<UiBox> clip);
    void drawImage(const Image& image, const UiBox& rect, Color tint);
    void drawSliced(const Image& image, const Picture& picture, const UiBox& rect, Color color);
    void drawText(const Text& label, const UiBox& rect, Color tint);
    void drawModel(const ModelView& view, const UiBox& rect, const std::optional<UiBox>& clip);
    void drawFocusRing(const UiBox& rect);
    Color tintOf(const Graphic& graphic) const;

    QuadBatch& batch;
    PictureCache& pictures;
    TextRenderer& text;
    ModelViewPainter* models = nullptr;
    // Refreshed each frame.
    glm::vec2 screen{1.0f};
    double now = 0.0;                          // game time, for the models' animation
    const StringCatalogue* strings = nullptr;  // the language the texts are drawn in
    std::unordered_map<const Graphic*, Color> tints;
    std::unordered_set<const SceneObject*> viewports;
    float subtreeAlpha = 1.0f;  // the product of the Opacity components above what is drawn
};

}  // namespace mg
