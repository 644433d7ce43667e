#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "platform/input/screen_insets.hpp"

namespace mg {

class QuadBatch;

// What the display hides at its edges. A phone reports its cutout and rounded corners (on
// Android through the window's insets); on the desktop a notch can be simulated on the
// left or right edge, with rounded corners, and is drawn in black over the frame, so that
// the layout can be checked by eye and in screenshots.
class DisplayInsets {
public:
    enum class Notch { None, Left, Right };
    // The simulated notch's depth and length along its edge, and the corners' radius, as
    // shares of the screen's height (a 20:9 phone's, roughly).
    static constexpr float NotchDepth = 0.1f;
    static constexpr float NotchLength = 0.36f;
    static constexpr float CornerRadius = 0.07f;

    // "left", "right" or "" (none); nullopt for anything else.
    static std::optional<Notch> notchNamed(std::string_view name);

    explicit DisplayInsets(Notch simulated) : notch(simulated) {}

    // For a landscape screen of this many pixels: what is hidden (the simulated notch's,
    // else what the platform reports; nothing on a desktop without one).
    ScreenInsets insets(glm::vec2 screen) const;
    // Draws the simulated notch and corners over the frame; nothing without one.
    void drawSimulated(QuadBatch& batch, glm::vec2 screen) const;

private:
    Notch notch;
};

}  // namespace mg
