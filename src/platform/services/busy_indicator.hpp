#pragma once

namespace mg {

// The looks of the platform's busy indicator. The inverted styles are light spokes on a
// dark plate, the others dark on light; the boot screen asks for LargeInverted.
enum class BusyStyle { Small, Large, SmallInverted, LargeInverted };

// What the front end draws as a spinner while spinning is true.
struct BusyIndicator {
    bool spinning = false;
    BusyStyle style = BusyStyle::Large;
};

}  // namespace mg
