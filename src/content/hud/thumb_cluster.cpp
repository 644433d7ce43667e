#include "content/hud/thumb_cluster.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

void ThumbCluster::follow(bool on, bool fromLeftEdge) {
    following = on;
    fromLeft = fromLeftEdge;
    placedFor = -1;
}

void ThumbCluster::onLateFrame() {
    if (!fireButton || !following) return;
    const int fire = fireButton->activeSelf() ? 1 : 0;
    if (fire == placedFor) return;
    placedFor = fire;
    // Pinned to an edge: the pivot's place is that far in from it.
    const float inward = fromLeft ? 1.0f : -1.0f;
    for (const Column& column : columns)
        if (column.button)
            column.button->anchoredPosition.x =
                inward * (fire ? column.besideFire : column.inCorner);
}

}  // namespace mg
