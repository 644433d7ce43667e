#pragma once

namespace mg {

// What the display hides at its edges, as the platform reports it, in screen pixels: the
// depth of the cutout (a camera notch) along each edge, and the radius of the screen's
// rounded corners.
struct ScreenInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float cornerRadius = 0.0f;

    bool operator==(const ScreenInsets&) const = default;
};

}  // namespace mg
