#pragma once
#include <string>

#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

// A picture, or a plain coloured rectangle when no picture is named, drawn in the widget's
// rectangle and tinted by its colour. The fill amount shows only part of it: a bar from one
// edge, or a pie slice from one side.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left or Right edge; Vertical: Bottom or Top; Radial360: the side the
    // slice starts at, growing clockwise.
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::string picture;  // empty: a plain rectangle
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;

    float fillAmount() const { return fill; }
    // Clamped to 0..1.
    void setFillAmount(float amount);

    // For the linear methods, the part of the full rectangle (reference space, y up) that is
    // drawn; for Radial360 the whole rectangle (the slice is cut by angle).
    UiBox filledArea(const UiBox& full) const;

private:
    float fill = 1.0f;
};

}  // namespace mg
