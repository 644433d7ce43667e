#include "content/hud/thumb_cluster.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

void ThumbCluster::onLateFrame() {
    if (!fireButton) return;
    const int fire = fireButton->activeSelf() ? 1 : 0;
    if (fire == placedFor) return;
    placedFor = fire;
    // Pinned to the right edge: the pivot's place is that far in, to the left.
    for (const Column& column : columns)
        if (column.button)
            column.button->anchoredPosition.x = -(fire ? column.besideFire : column.inCorner);
}

}  // namespace mg
