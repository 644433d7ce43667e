#pragma once
#include <glm/glm.hpp>

#include "platform/services/busy_indicator.hpp"

namespace mg {

class QuadBatch;

// The platform's busy indicator: a ring of spokes on a rounded plate in the middle of the
// screen, the bright spoke stepping round once a second. The inverted styles are white
// spokes on a dark plate, the others dark spokes on a light plate, so either reads over any
// screen; the large styles are twice the size of the small.
class BusySpinner {
public:
    static constexpr int Spokes = 12;
    static constexpr double SecondsPerTurn = 1.0;

    void draw(QuadBatch& batch, glm::vec2 screenPixels, BusyStyle style, double realSeconds) const;

    // Which spoke is brightest at this time: 0 points up, counting clockwise.
    static int leadingSpoke(double realSeconds);
    // The spoke's opacity when the lead is at leading: full at the lead, fading behind it.
    static float spokeOpacity(int spoke, int leading);
};

}  // namespace mg
