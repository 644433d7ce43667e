/*
 * Gathers the usable root canvases by walking the object tree, then sorts them for drawing.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace mg {

namespace {

void collectRoots(const std::vector<std::unique_ptr<SceneObject>>& objects,
                  std::vector<Canvas*>& out) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree, so the walk goes no deeper here.
        if (!object->activeInScene()) continue;
        if (auto* canvas = object->get<Canvas>()) {
            if (canvas->isActiveAndEnabled()) out.push_back(canvas);
            continue;  // canvases below this one lay out and draw as part of it
        }
        collectRoots(object->children(), out);
    }
}

}  // namespace

std::vector<Canvas*> Canvas::inDrawOrder(const Engine& engine) {
    std::vector<Canvas*> canvases;
    collectRoots(engine.roots(), canvases);
    // The sort must be stable: canvases with equal sort order have to stay in tree order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

}  // namespace mg
