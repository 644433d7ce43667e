/*
 * Checks the geometry that imageShape works out for an Image, with no window or GL context. Each
 * case sets the fill on an Image, passes a widget rectangle and an optional picture size, and
 * looks at two lists: points in screen pixels and uvs in the unit square, both with y down.
 * Partial linear fills must cut both lists alike, radial ones must give a fan around the centre,
 * and an empty result means nothing is drawn.
 */
#include "frontend/render/image_shape.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/image.hpp"

namespace mg {
namespace {

using Method = Image::FillMethod;
using Origin = Image::FillOrigin;

// The shoelace formula: sums the cross products of neighbouring corners, the last one joined to
// the first, and halves the total. For the whole 100 x 50 rectangle the sum is 10000 and the area
// 5000. The absolute value makes the winding direction irrelevant.
float area(const std::vector<glm::vec2>& fan) {
    float twice = 0;
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const glm::vec2 a = fan[i], b = fan[(i + 1) % fan.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Takes the smallest x and the smallest y separately, so the result is a corner of the bounding
// box and need not be one of the points. The list must not be empty.
glm::vec2 lowest(const std::vector<glm::vec2>& points) {
    glm::vec2 low = points.front();
    for (const glm::vec2 p : points) low = glm::min(low, p);
    return low;
}

glm::vec2 highest(const std::vector<glm::vec2>& points) {
    glm::vec2 high = points.front();
    for (const glm::vec2 p : points) high = glm::max(high, p);
    return high;
}

// A 100 x 50 widget with its top-left corner at (10, 20), screen pixels.
const UiBox Rect{{10, 20}, {110, 70}};

TEST(ImageShape, LinearFillsCutTheRectangleAndItsPicture) {
    struct Case {
        Method method;
        Origin origin;
        float amount;
        UiBox drawn;  // screen pixels
        UiBox uv;
    };
    // A fill of 0.4 from the bottom keeps 0.4 * 50 = 20 pixels, y 50 to 70, and the picture's v
    // from 0.6 to 1. The last row shows that a complete radial fill is the plain rectangle with
    // four corners, not a fan.
    const Case cases[] = {
        {Method::Horizontal, Origin::Left, 0.25f, {{10, 20}, {35, 70}}, {{0, 0}, {0.25f, 1}}},
        {Method::Horizontal, Origin::Right, 0.25f, {{85, 20}, {110, 70}}, {{0.75f, 0}, {1, 1}}},
        {Method::Vertical, Origin::Bottom, 0.4f, {{10, 50}, {110, 70}}, {{0, 0.6f}, {1, 1}}},
        {Method::Vertical, Origin::Top, 0.4f, {{10, 20}, {110, 40}}, {{0, 0}, {1, 0.4f}}},
        {Method::Radial360, Origin::Top, 1.0f, Rect, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        // Failures show method and origin as one number, the method in the tens.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + static_cast<int>(c.origin));
        Image image;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.setFillAmount(c.amount);
        const ImageShape shape = imageShape(image, Rect, std::nullopt);
        // Also guards the helpers below, which read the first element.
        ASSERT_EQ(shape.points.size(), 4u);
        // Only the extents are compared, so the order of the corners is left open.
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(lowest(shape.points)[axis], c.drawn.min[axis], 1e-4f);
            EXPECT_NEAR(highest(shape.points)[axis], c.drawn.max[axis], 1e-4f);
            EXPECT_NEAR(lowest(shape.uvs)[axis], c.uv.min[axis], 1e-4f);
            EXPECT_NEAR(highest(shape.uvs)[axis], c.uv.max[axis], 1e-4f);
        }
    }
}

TEST(ImageShape, RadialFillSweepsClockwiseFromItsOrigin) {
    struct Case {
        Origin origin;
        float amount;
        glm::vec2 start;  // where the slice leaves the centre, unit square, y down
        glm::vec2 end;
    };
    // Angles are measured in the unit square and not in pixels: an eighth of a turn from the left
    // ends exactly in the corner (0, 0), although the widget is twice as wide as it is high.
    const Case cases[] = {
        {Origin::Top, 0.25f, {0.5f, 0}, {1, 0.5f}},   {Origin::Top, 0.5f, {0.5f, 0}, {0.5f, 1}},
        {Origin::Right, 0.25f, {1, 0.5f}, {0.5f, 1}}, {Origin::Bottom, 0.75f, {0.5f, 1}, {1, 0.5f}},
        {Origin::Left, 0.125f, {0, 0.5f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "origin " << static_cast<int>(c.origin) << ", amount " << c.amount);
        Image image;
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillOrigin = c.origin;
        image.setFillAmount(c.amount);
        const ImageShape shape = imageShape(image, Rect, std::nullopt);
        // The smallest slice is a triangle of the centre, the start and the end; corners of the
        // square that the sweep passes come in between.
        ASSERT_GE(shape.uvs.size(), 3u);
        EXPECT_EQ(shape.uvs.front(), glm::vec2(0.5f));
        EXPECT_NEAR(glm::distance(shape.uvs[1], c.start), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(shape.uvs.back(), c.end), 0.0f, 1e-4f);
        // Quarters of a turn cover quarters of the rectangle, by symmetry.
        if (std::fmod(c.amount, 0.25f) == 0.0f) {
            // Catches a corner left out of the fan: the first quarter from the top passes (1, 0)
            // and covers 1250 square pixels, but without that corner only 625.
            EXPECT_NEAR(area(shape.points), c.amount * 100 * 50, 1e-2f);
        }
    }
}

TEST(ImageShape, PreserveAspectFitsThePictureAndEmptyFillsDrawNothing) {
    Image image;
    image.preserveAspect = true;
    // The square picture grows by min(100 / 20, 50 / 20) = 2.5 to 50 x 50 and is centred, which
    // leaves 25 pixels free on the left and on the right.
    const ImageShape fitted = imageShape(image, Rect, glm::vec2(20, 20));
    EXPECT_EQ(lowest(fitted.points), glm::vec2(35, 20));
    EXPECT_EQ(highest(fitted.points), glm::vec2(85, 70));

    image.setFillAmount(0.0f);
    EXPECT_TRUE(imageShape(image, Rect, std::nullopt).points.empty());
    // Full again, so that the empty result can come only from the rectangle, which has no width.
    image.setFillAmount(1.0f);
    EXPECT_TRUE(imageShape(image, UiBox{{5, 5}, {5, 40}}, std::nullopt).points.empty());
}

}  // namespace
}  // namespace mg
