#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Slider;
class Text;

// Shows a slider's value beside it, whichever way the value changed (a drag, or the
// mission positioning the sliders from the save record): as a percentage for a volume,
// else with one decimal.
class SliderReadout : public Component {
public:
    enum class Format { Percent, OneDecimal };

    Slider* slider = nullptr;
    Format format = Format::OneDecimal;

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    Text* label = nullptr;
    float shown = -1.0f;
};

}  // namespace mg
