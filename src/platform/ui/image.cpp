#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace mg {

void Image::setFillAmount(float amount) {
    // A fill read from a damaged store may be NaN, which no clamp turns into a bar.
    fill = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

UiBox Image::filledArea(const UiBox& full) const {
    if (fillMethod == FillMethod::Radial360) return full;
    // An origin that does not belong to the method counts as its start edge (left, bottom).
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromFarEdge = fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    const float length = full.size()[axis] * fill;
    UiBox area = full;
    if (fromFarEdge)
        area.min[axis] = full.max[axis] - length;
    else
        area.max[axis] = full.min[axis] + length;
    return area;
}

}  // namespace mg
