#include "frontend/render/ui_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/render/image_shape.hpp"
#include "frontend/render/model_view_painter.hpp"
#include "frontend/render/picture_cache.hpp"
#include "frontend/render/quad_batch.hpp"
#include "frontend/text/text_renderer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/model_view.hpp"
#include "platform/ui/opacity.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {
namespace {

// Relies on the enumerators running row by row: index 5 is column 2, row 1 and gives (1, 0.5). The
// result is the share of the free space left before the text.
glm::vec2 alignmentOf(Text::Alignment alignment) {
    const auto index = static_cast<int>(alignment);
    const int column = index % 3;  // three alignments to a row
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

// Narrows a label that asks to shrink to fit until its one line fits the box.
void fitOnOneLine(TextRenderer& text, std::span<const TextRun> runs,
                  TextRenderer::Placement& where) {
    // Glyphs do not scale exactly with their size, so a second look may shrink a little more.
    constexpr int Tries = 3;
    where.wrap = false;
    const float room = where.box.size().x;
    for (int i = 0; i < Tries; ++i) {
        // Measured at the scale reached so far. With room for 100 and a width of 125, the scale is
        // multiplied by 0.8 and the next round checks the result; the last round's scale is used
        // unmeasured.
        const float wide = text.measure(runs, where).x;
        // The scale only ever goes down. The second test also keeps a zero width out of the
        // division below.
        if (wide <= room || wide <= 0.0f) return;
        where.scale *= room / wide;
    }
}

// A wrapped text never spills out of its rectangle: one that wraps to more lines than the
// rectangle holds (a translation longer than the text it stands for) is drawn smaller until
// it fits. A rectangle lower than one line still takes the text's own lines.
void fitInBox(TextRenderer& text, std::span<const TextRun> runs, TextRenderer::Placement& where) {
    constexpr int Tries = 8;
    constexpr float LargestStep = 0.8f;
    for (int i = 0; i < Tries; ++i) {
        const float high = text.measure(runs, where).y;
        TextRenderer::Placement unwrapped = where;
        unwrapped.wrap = false;
        const float room = std::max(where.box.size().y, text.measure(runs, unwrapped).y);
        if (high <= room + 0.5f || high <= 0.0f) return;
        // The lines get longer as the text gets smaller, so the height falls faster than the size.
        where.scale *= std::max(LargestStep, std::sqrt(room / high));
    }
}

}  // namespace

void UiRenderer::draw(const Engine& engine, glm::vec2 screenPixels) {
    screen = screenPixels;
    now = engine.clock().gameTime();
    strings = engine.services().strings;
    tints.clear();
    for (const Selectable* control : engine.findAll<Selectable>())
        if (control->targetGraphic) tints[control->targetGraphic] = control->currentTint();
    viewports.clear();
    for (const ScrollView* view : engine.findAll<ScrollView>())
        viewports.insert(&view->viewportObject());

    for (const Canvas* canvas : Canvas::inDrawOrder(engine))
        drawTree(canvas->object(), UiLayout::canvasBox(screen), std::nullopt);
    batch.setClip(std::nullopt);
}

void UiRenderer::drawTree(const SceneObject& object, const UiBox& reference,
                          std::optional<UiBox> clip) {
    const UiBox rect = UiLayout::referenceToScreen(reference, screen);
    if (viewports.contains(&object)) clip = clip ? clip->intersect(rect) : rect;
    if (clip && clip->empty()) return;
    batch.setClip(clip);
    const float outerAlpha = subtreeAlpha;
    if (const auto* fade = object.get<Opacity>()) subtreeAlpha *= fade->alpha;
    for (const auto& component : object.components()) {
        if (const auto* model = dynamic_cast<const ModelView*>(component.get())) {
            if (model->isActiveAndEnabled()) drawModel(*model, rect, clip);
            continue;
        }
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic))
            drawImage(*image, rect, tintOf(*graphic));
        else if (const auto* label = dynamic_cast<const Text*>(graphic))
            drawText(*label, rect, tintOf(*graphic));
    }
    for (const auto& child : object.children())
        if (child->activeInScene())
            drawTree(*child, UiLayout::placeInParent(*child, reference), clip);
    if (const auto* control = object.get<Selectable>(); control && control->hasKeyboardFocus())
        drawFocusRing(rect);
    subtreeAlpha = outerAlpha;
}

// A bright frame just outside the control, over whatever it holds, so that the player can
// see which button Enter presses.
void UiRenderer::drawFocusRing(const UiBox& rect) {
    const float width = std::max(3.0f, 6.0f * UiLayout::scale(screen));
    const UiBox outer{rect.min - glm::vec2(width), rect.max + glm::vec2(width)};
    const Color ring = theme::Focus;
    batch.addRect({outer.min, {outer.max.x, rect.min.y}}, ring);
    batch.addRect({{outer.min.x, rect.max.y}, outer.max}, ring);
    batch.addRect({{outer.min.x, rect.min.y}, {rect.min.x, rect.max.y}}, ring);
    batch.addRect({{rect.max.x, rect.min.y}, {outer.max.x, rect.max.y}}, ring);
}

void UiRenderer::drawModel(const ModelView& view, const UiBox& rect,
                           const std::optional<UiBox>& clip) {
    if (!models) return;
    // The painter draws straight away, so shapes queued earlier must reach the GPU first or they
    // would cover the model.
    batch.flush();
    models->paint(view, rect, clip ? clip->intersect(rect) : rect, glm::ivec2(screen), now);
    batch.resume();
}

Color UiRenderer::tintOf(const Graphic& graphic) const {
    const auto it = tints.find(&graphic);
    const Color tint = it == tints.end() ? Color{} : it->second;
    return tint.withAlpha(tint.a * subtreeAlpha);
}

void UiRenderer::drawImage(const Image& image, const UiBox& rect, Color tint) {
    // Without a picture the shape is filled with the plain colour, since texture 0 selects the
    // batch's white texel.
    const Picture* picture = image.picture.empty() ? nullptr : pictures.get(image.picture);
    const Color color = image.color * tint;
    // Slicing stretches the picture over a rectangle, so a kept aspect ratio or a radial fill goes
    // through imageShape() instead.
    if (picture && picture->slices && !image.preserveAspect &&
        image.fillMethod != Image::FillMethod::Radial360) {
        drawSliced(image, *picture, rect, color);
        return;
    }
    std::optional<glm::vec2> pictureSize;
    if (picture) pictureSize = glm::vec2(picture->texture.width(), picture->texture.height());
    const ImageShape shape = imageShape(image, rect, pictureSize);
    batch.addFan(shape.points, shape.uvs, color, picture ? picture->texture.id() : 0);
}

// A stretchable picture keeps its corners; a bar filled part way is the whole picture
// squeezed into the filled part, so that it stays rounded at both ends.
void UiRenderer::drawSliced(const Image& image, const Picture& picture, const UiBox& rect,
                            Color color) {
    if (image.fillAmount() <= 0.0f) return;
    // Screen boxes have y down, the fill rules y up.
    const auto mirrorY = [](const UiBox& b) {
        return UiBox{{b.min.x, -b.max.y}, {b.max.x, -b.min.y}};
    };
    // Mirrored on the way in and again on the way out. A box from y 100 to 140 goes in as -140 to
    // -100; if the fill keeps -140 to -120, it comes back as 120 to 140, the lower half on screen.
    const UiBox filled = mirrorY(image.filledArea(mirrorY(rect)));
    const glm::vec2 size(picture.texture.width(), picture.texture.height());
    for (const NineSlice& slice :
         nineSlices(filled, size, *picture.slices, UiLayout::scale(screen)))
        batch.addQuad(slice.rect, slice.uv, color, picture.texture.id());
}

void UiRenderer::drawText(const Text& label, const UiBox& rect, Color tint) {
    const auto runs = label.runs(strings);
    if (runs.empty()) return;
    TextRenderer::Placement where{rect, UiLayout::scale(screen), alignmentOf(label.alignment),
                                  label.horizontalOverflow == Text::Overflow::Wrap};
    if (label.shrinkToFit)
        fitOnOneLine(text, runs, where);
    else if (where.wrap)
        fitInBox(text, runs, where);
    text.draw(batch, runs, where, tint, label.outline);
}

}  // namespace mg
