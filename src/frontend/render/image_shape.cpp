#include "frontend/render/image_shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/ui/image.hpp"

namespace mg {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// The largest box of the picture's aspect that fits in rect, centred.
UiBox fitAspect(const UiBox& rect, glm::vec2 picture) {
    const glm::vec2 size = rect.size();
    if (picture.x <= 0 || picture.y <= 0 || size.x <= 0 || size.y <= 0) return rect;
    const float scale = std::min(size.x / picture.x, size.y / picture.y);
    const glm::vec2 fitted = picture * scale;
    const glm::vec2 min = rect.center() - fitted * 0.5f;
    return {min, min + fitted};
}

// Screen boxes have y down, the Image's fill rules think in y up: mirror to apply them.
UiBox mirrorY(const UiBox& box) {
    return {{box.min.x, -box.max.y}, {box.max.x, -box.min.y}};
}

// Where a ray from the centre of the unit square leaves it.
glm::vec2 edgePoint(float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    float t = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(d[axis]) > 1e-6f) t = std::min(t, 0.5f / std::abs(d[axis]));
    return glm::vec2(0.5f) + d * t;
}

// The pie slice of the unit square (y down) from startAngle, clockwise on screen, over
// this fraction of a turn: the centre, the edge point where it starts, the corners it
// sweeps past, and the edge point where it ends.
std::vector<glm::vec2> radialOutline(float startAngle, float amount) {
    const float sweep = amount * Tau;
    std::vector<glm::vec2> outline{glm::vec2(0.5f), edgePoint(startAngle)};
    std::vector<std::pair<float, glm::vec2>> corners;
    for (const glm::vec2 corner :
         {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const float angle = std::atan2(corner.y - 0.5f, corner.x - 0.5f);
        const float along = std::fmod(angle - startAngle + 2.0f * Tau, Tau);
        if (along > 1e-5f && along < sweep - 1e-5f) corners.emplace_back(along, corner);
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, corner] : corners) outline.push_back(corner);
    outline.push_back(edgePoint(startAngle + sweep));
    return outline;
}

float startAngle(Image::FillOrigin origin) {
    // Angles grow clockwise on screen because y points down.
    switch (origin) {
        case Image::FillOrigin::Right:
            return 0.0f;
        case Image::FillOrigin::Bottom:
            return Tau / 4.0f;
        case Image::FillOrigin::Left:
            return Tau / 2.0f;
        case Image::FillOrigin::Top:
            break;
    }
    return -Tau / 4.0f;
}

}  // namespace

ImageShape imageShape(const Image& image, const UiBox& rect, std::optional<glm::vec2> pictureSize) {
    ImageShape shape;
    const UiBox full = image.preserveAspect && pictureSize ? fitAspect(rect, *pictureSize) : rect;
    const glm::vec2 size = full.size();
    if (size.x <= 0 || size.y <= 0 || image.fillAmount() <= 0.0f) return shape;

    std::vector<glm::vec2> unit;
    if (image.fillMethod == Image::FillMethod::Radial360 && image.fillAmount() < 1.0f) {
        unit = radialOutline(startAngle(image.fillOrigin), image.fillAmount());
    } else {
        const UiBox filled = mirrorY(image.filledArea(mirrorY(full)));
        const UiBox part{(filled.min - full.min) / size, (filled.max - full.min) / size};
        unit = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    }
    for (const glm::vec2 u : unit) {
        shape.points.push_back(full.min + u * size);
        shape.uvs.push_back(u);
    }
    return shape;
}

}  // namespace mg
