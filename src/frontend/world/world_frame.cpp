/*
 * Empties a frame for reuse; the views and fog distances keep old values, which hasCamera being
 * false marks as stale.
 */
#include "frontend/world/world_frame.hpp"

namespace mg {

void WorldFrame::clear() {
    hasCamera = false;
    solid.clear();
    seeThrough.clear();
    handSolid.clear();
    handSeeThrough.clear();
    models.clear();
    stillModels.clear();
    handModels.clear();
    markers.clear();
    muzzleLight = {};
}

}  // namespace mg
