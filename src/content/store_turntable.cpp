/*
 * Shows a full turn as a cross-fade between neighbouring stills: onFrame advances turned by the
 * share of a turn that has passed, and draw works out from it both pictures and the upper one's
 * opacity.
 */
#include "content/store_turntable.hpp"

#include <cmath>

#include "content/store_pictures.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

namespace mg {

void StoreTurntable::onEnable() {
    turned = 0.0;
    draw();
}

void StoreTurntable::onFrame() {
    turned = std::fmod(turned + engine().clock().frameDelta() / SecondsPerTurn, 1.0);
    draw();
}

void StoreTurntable::draw() {
    // With 36 frames, turned = 0.26 gives step 9.36: frame 9 lies below and frame 10 over it at
    // alpha 0.36. After frame 35 the next is 0.
    const double step = turned * store_pictures::TurnFrames;
    const int frame = static_cast<int>(step) % store_pictures::TurnFrames;
    const auto blend = static_cast<float>(step - std::floor(step));
    if (current) current->picture = store_pictures::weaponTurnFrame(weaponIndex, frame);
    if (next) {
        next->picture =
            store_pictures::weaponTurnFrame(weaponIndex, (frame + 1) % store_pictures::TurnFrames);
        next->color.a = blend;
    }
}

}  // namespace mg
