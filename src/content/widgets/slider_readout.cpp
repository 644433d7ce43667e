/*
 * Once a frame, writes a slider's value into the Text on its own object when that value differs
 * from the last one written.
 */
#include "content/widgets/slider_readout.hpp"

#include <cmath>
#include <cstdio>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace mg {

void SliderReadout::onCreate() {
    label = object().get<Text>();
}

void SliderReadout::onLateFrame() {
    if (!label || !slider || slider->value() == shown) return;
    shown = slider->value();
    char digits[16];
    // Rounded to the nearest whole percent, so 0.756 shows as 76%.
    if (format == Format::Percent)
        std::snprintf(digits, sizeof digits, "%d%%", static_cast<int>(std::lround(shown * 100.0f)));
    else
        std::snprintf(digits, sizeof digits, "%.1f", static_cast<double>(shown));
    label->text = digits;
}

}  // namespace mg
