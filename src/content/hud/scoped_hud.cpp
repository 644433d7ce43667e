/*
 * Hides the listed objects while any scope overlay is active and restores them once none is.
 */
#include "content/hud/scoped_hud.hpp"

#include <algorithm>

#include "platform/engine/scene_object.hpp"

namespace mg {

bool ScopedHud::scoped() const {
    return std::any_of(scopes.begin(), scopes.end(),
                       [](const SceneObject* scope) { return scope->activeInScene(); });
}

void ScopedHud::onLateFrame() {
    if (!scoped()) {
        for (SceneObject* object : putAway) object->setActive(true);
        putAway.clear();
        return;
    }
    for (SceneObject* object : hiddenWhileScoped) {
        // Objects already off are not recorded, so they stay off afterwards; one switched on
        // mid-scope is caught next frame.
        if (!object->activeSelf()) continue;
        object->setActive(false);
        putAway.push_back(object);
    }
}

}  // namespace mg
