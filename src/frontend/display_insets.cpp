/*
 * Works out how much of the screen's edges is hidden and paints that part when it is simulated.
 * insets and drawSimulated use the same shares of the screen's height, so the reported insets
 * match the black shapes; with no simulated notch, the first turns to the platform and the second
 * draws nothing.
 */
#include "frontend/display_insets.hpp"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <span>

#include "frontend/render/quad_batch.hpp"
#include "platform/ui/theme.hpp"

#ifdef __ANDROID__
#include "frontend/android_device.hpp"
#endif

namespace mg {

namespace {

// Twelve steps make thirteen points on the arc, and the corner itself is one more, hence the
// arrays of ArcSteps + 2.
constexpr int ArcSteps = 12;
const Color Hidden = theme::Black;  // the screen that is not there

// The part of a corner outside its rounding: a fan from the corner point along the arc.
void drawCorner(QuadBatch& batch, glm::vec2 corner, glm::vec2 inwards, float radius) {
    // inwards holds 1 or -1 on each axis, so the centre lies one radius in from both edges.
    const glm::vec2 centre = corner + inwards * radius;
    std::array<glm::vec2, ArcSteps + 2> points{};
    points[0] = corner;
    for (int i = 0; i <= ArcSteps; ++i) {
        // The angle runs from 0 to 90 degrees: at the top left with a radius of 50, the arc goes
        // from (0, 50) to (50, 0).
        const float angle = glm::half_pi<float>() * static_cast<float>(i) / ArcSteps;
        const glm::vec2 toCorner = -inwards;
        // From along one edge to along the other, round the side facing the corner.
        const glm::vec2 along(toCorner.x * std::cos(angle), toCorner.y * std::sin(angle));
        points[static_cast<std::size_t>(i) + 1] = centre + along * radius;
    }
    const std::array<glm::vec2, ArcSteps + 2> noUvs{};
    batch.addFan(points, noUvs, Hidden);
}

}  // namespace

std::optional<DisplayInsets::Notch> DisplayInsets::notchNamed(std::string_view name) {
    if (name.empty()) return Notch::None;
    if (name == "left") return Notch::Left;
    if (name == "right") return Notch::Right;
    return std::nullopt;
}

ScreenInsets DisplayInsets::insets(glm::vec2 screen) const {
    if (notch == Notch::None) {
#ifdef __ANDROID__
        return AndroidDevice::screenInsets();
#else
        return {};
#endif
    }
    ScreenInsets hidden;
    const float depth = NotchDepth * screen.y;
    (notch == Notch::Left ? hidden.left : hidden.right) = depth;
    hidden.cornerRadius = CornerRadius * screen.y;
    return hidden;
}

void DisplayInsets::drawSimulated(QuadBatch& batch, glm::vec2 screen) const {
    if (notch == Notch::None) return;
    const float depth = NotchDepth * screen.y, length = NotchLength * screen.y;
    // Centres the notch on its edge: at a height of 1000 it is 360 long and runs from 320 to 680.
    const float top = 0.5f * (screen.y - length);
    const float x = notch == Notch::Left ? 0.0f : screen.x - depth;
    batch.addRect({{x, top}, {x + depth, top + length}}, Hidden);
    const float radius = CornerRadius * screen.y;
    drawCorner(batch, {0, 0}, {1, 1}, radius);
    drawCorner(batch, {screen.x, 0}, {-1, 1}, radius);
    drawCorner(batch, {0, screen.y}, {1, -1}, radius);
    drawCorner(batch, screen, {-1, -1}, radius);
}

}  // namespace mg
