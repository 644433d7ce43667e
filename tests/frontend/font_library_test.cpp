#include "frontend/text/font_library.hpp"

#include <gtest/gtest.h>

#include "frontend/text/font_locator.hpp"

namespace mg {
namespace {

// One open font per weight serves every size: each measure must be of the size it asks
// for, whatever size the weight was set to before.
TEST(FontLibrary, EachUseIsAtItsOwnSizeWhateverCameBefore) {
    const auto face = FontLocator::find("zh-cn", false);
    ASSERT_TRUE(face.has_value()) << "no font at all";
    FontLibrary fonts(*face, FontFace{face->file, face->index, true});
    const std::string_view text = "换枪 0/20";

    const float small = fonts.width(text, 20, false);
    const float large = fonts.width(text, 40, false);
    EXPECT_NEAR(large, 2.0f * small, 0.1f * small);
    EXPECT_EQ(fonts.width(text, 20, false), small) << "back at the first size";
    EXPECT_GT(fonts.width(text, 20, true), 0.0f);
    EXPECT_EQ(fonts.width(text, 20, false), small) << "the bold weight's size is its own";

    EXPECT_LT(fonts.metrics(20, false).lineSkip, fonts.metrics(40, false).lineSkip);
    EXPECT_EQ(fonts.width(text, 1, false), fonts.width(text, FontLibrary::MinSize, false))
        << "sizes below the least are clamped";
}

}  // namespace
}  // namespace mg
