/*
 * Draws a busy sign in the middle of the screen: a rounded plate with a ring of spokes whose
 * brightness trails off behind a leading one. The time alone decides the picture, as draw() asks
 * leadingSpoke() for the brightest spoke and spokeOpacity() for the fade of each, so no state is
 * kept between frames.
 */
#include "frontend/render/busy_spinner.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "frontend/render/quad_batch.hpp"
#include "platform/ui/theme.hpp"

namespace mg {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr int CornerSteps = 6;

bool inverted(BusyStyle style) {
    return style == BusyStyle::SmallInverted || style == BusyStyle::LargeInverted;
}

bool large(BusyStyle style) {
    return style == BusyStyle::Large || style == BusyStyle::LargeInverted;
}

// A rounded square around centre, as a convex outline for a fan.
std::vector<glm::vec2> roundedSquare(glm::vec2 centre, float half, float radius) {
    // The fan starts at the centre, followed by four arcs of CornerSteps + 1 points each.
    std::vector<glm::vec2> outline{centre};
    const glm::vec2 corners[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int c = 0; c < 4; ++c) {
        const glm::vec2 arcCentre = centre + corners[c] * (half - radius);
        // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90 and so on, so the arcs join
        // into one outline.
        const float start = Tau * (static_cast<float>(c) - 1.0f) / 4.0f;
        for (int i = 0; i <= CornerSteps; ++i) {
            const float angle = start + Tau / 4.0f * static_cast<float>(i) / CornerSteps;
            outline.push_back(arcCentre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    // Repeats the first rim point to close the fan.
    outline.push_back(outline[1]);
    return outline;
}

}  // namespace

int BusySpinner::leadingSpoke(double realSeconds) {
    const double turns = realSeconds / SecondsPerTurn;
    // Only the fraction of the turn counts: with 12 spokes, 2.75 turns give step 9. The clamp
    // below covers a fraction that rounds up to 1.
    const auto step = static_cast<long long>(std::floor((turns - std::floor(turns)) * Spokes));
    return static_cast<int>(std::clamp(step, 0LL, static_cast<long long>(Spokes - 1)));
}

float BusySpinner::spokeOpacity(int spoke, int leading) {
    // The second remainder keeps the distance positive across the wrap: with 12 spokes, leading 1
    // and spoke 11 give 2, an opacity of about 0.83.
    const int behind = ((leading - spoke) % Spokes + Spokes) % Spokes;
    return std::max(0.25f, 1.0f - static_cast<float>(behind) / Spokes);
}

void BusySpinner::draw(QuadBatch& batch, glm::vec2 screenPixels, BusyStyle style,
                       double realSeconds) const {
    const float shortSide = std::min(screenPixels.x, screenPixels.y);
    // Sized by the shorter side: at 720 pixels the radius is 43.2 for a large sign and 21.6 for a
    // small one.
    const float radius = shortSide * (large(style) ? 0.06f : 0.03f);
    const glm::vec2 centre = screenPixels * 0.5f;
    const Color plate = inverted(style) ? theme::Scrim : theme::SpinnerPlate;
    const Color spokeColor = inverted(style) ? Color{} : theme::SpinnerSpoke;

    const auto outline = roundedSquare(centre, radius * 1.6f, radius * 0.4f);
    const std::vector<glm::vec2> plainUvs(outline.size(), glm::vec2(0.5f));
    batch.addFan(outline, plainUvs, plate);

    const int leading = leadingSpoke(realSeconds);
    const float inner = radius * 0.45f, halfWidth = radius * 0.09f;
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        // The quarter turn taken off puts spoke 0 toward negative y.
        const float angle = Tau * static_cast<float>(spoke) / Spokes - Tau / 4.0f;
        const glm::vec2 along{std::cos(angle), std::sin(angle)};
        const glm::vec2 across{-along.y, along.x};
        const glm::vec2 points[4] = {centre + along * inner - across * halfWidth,
                                     centre + along * radius - across * halfWidth,
                                     centre + along * radius + across * halfWidth,
                                     centre + along * inner + across * halfWidth};
        const glm::vec2 uvs[4] = {glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f),
                                  glm::vec2(0.5f)};
        batch.addFan(points, uvs,
                     spokeColor.withAlpha(spokeColor.a * spokeOpacity(spoke, leading)));
    }
}

}  // namespace mg
