/*
 * Fills a frame for one model view: it is cleared first, so a refused view leaves nothing stale,
 * then given a camera, then filled by a depth-first walk that adds an object's own shapes before
 * its children's.
 */
#include "frontend/world/model_view_gatherer.hpp"

#include "frontend/world/effect_instancer.hpp"
#include "frontend/world/shape_instancer.hpp"
#include "frontend/world/world_frame.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/model_view.hpp"

namespace mg {

namespace {

void collect(const SceneObject& object, double now, WorldFrame& frame) {
    // Returning here drops the whole branch, children included.
    if (!object.activeInScene()) return;
    for (const auto& component : object.components()) {
        // Null for other kinds of component, which are skipped.
        const auto* shape = dynamic_cast<const RenderShape*>(component.get());
        if (!shape || !shape->enabled() || !shape->visible || shape->parts.empty()) continue;
        const glm::mat4 world = object.worldMatrix();
        ShapeInstancer::append(*shape, world, now, frame.solid);
        // The flash needs the posed matrix, while ShapeInstancer::append() is handed the plain
        // world matrix.
        EffectInstancer::appendMuzzleFlash(*shape, ShapeInstancer::posed(*shape, world), now,
                                           frame.seeThrough);
    }
    for (const auto& child : object.children()) collect(*child, now, frame);
}

}  // namespace

bool ModelViewGatherer::gather(const ModelView& view, float aspect, double now, WorldFrame& frame) {
    frame.clear();
    const SceneObject* subject = view.subject();
    if (!subject || !subject->activeInScene()) return false;
    frame.hasCamera = true;
    frame.view =
        WorldView::look(view.eyeMatrix(), view.fieldOfView, aspect, view.nearClip, view.farClip);
    collect(*subject, now, frame);
    return true;
}

}  // namespace mg
