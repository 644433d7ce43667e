/*
 * Places the active children of its object in a centred grid, on being enabled and again whenever
 * the engine's structure version has moved on.
 */
#include "content/widgets/store_grid.hpp"

#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

void StoreGrid::onEnable() {
    arrange();
}

void StoreGrid::onLateFrame() {
    if (arrangedAt != engine().structureVersion()) arrange();
}

void StoreGrid::arrange() {
    // Recorded before the early return below, so an empty grid is not gone through again each
    // frame.
    arrangedAt = engine().structureVersion();
    std::vector<RectTransform*> shown;
    for (const auto& child : object().children())
        if (child->activeSelf())
            if (auto* rect = child->get<RectTransform>()) shown.push_back(rect);
    if (shown.empty()) return;

    const int count = static_cast<int>(shown.size());
    // Both divisions round up: 6 children with maxColumns 5 make 2 rows of 3, not 5 and 1.
    // maxColumns must be at least 1.
    const int rows = (count + maxColumns - 1) / maxColumns;
    const int columns = (count + rows - 1) / rows;
    const glm::vec2 pitch = cell + spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row is centred on its own count: of 7 in rows of 4 and 3, its x runs -1, 0, 1
        // pitches.
        const int inRow = row + 1 < rows ? columns : count - row * columns;
        const float x =
            (static_cast<float>(i % columns) - 0.5f * static_cast<float>(inRow - 1)) * pitch.x;
        const float y = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * pitch.y;
        shown[static_cast<std::size_t>(i)]->pinTo(glm::vec2(0.5f), {x, y}, cell);
    }
}

}  // namespace mg
