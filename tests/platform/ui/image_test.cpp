#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/image.hpp"

namespace mg {
namespace {

// A fill may come from the store, damaged or edited: it always ends up between empty and
// full, and NaN, which no comparison orders, shows an empty bar.
TEST(ImageFill, KeptBetweenEmptyAndFull) {
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float given, kept;
    };
    const Case cases[] = {{0.25f, 0.25f},   {-3.0f, 0.0f},     {7.0f, 1.0f},
                          {Infinity, 1.0f}, {-Infinity, 0.0f}, {Nan, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Image image;
        image.setFillAmount(c.given);
        EXPECT_EQ(image.fillAmount(), c.kept);
    }
}

}  // namespace
}  // namespace mg
