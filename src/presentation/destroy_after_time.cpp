/*
 * Restarts a real-time countdown on every enable and deactivates the object when it runs out.
 */
#include "presentation/destroy_after_time.hpp"

#include "platform/engine/scene_object.hpp"

namespace mg {

void DestroyAfterTime::onEnable() {
    // Leaves at most one countdown running, so an earlier one cannot cut the new showing short.
    stopAllSequences();
    startSequence(HideAfterDelay());
}

Sequence DestroyAfterTime::HideAfterDelay() {
    co_await waitRealtime(delay);
    object().setActive(false);
}

}  // namespace mg
