#include "frontend/text/font_locator.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace mg {
namespace {

// A font path from the settings is taken only when it names a plain file: a FIFO would hang
// the start in the font reader, a folder or a missing file would fail it.
TEST(FontLocator, OnlyAPlainFileIsAFontFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mg-font-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "font.ttf") << "bytes";
    ASSERT_EQ(::mkfifo((dir / "font.fifo").c_str(), 0600), 0);
    EXPECT_TRUE(FontLocator::isFontFile(dir / "font.ttf"));
    EXPECT_FALSE(FontLocator::isFontFile(dir / "font.fifo"));
    EXPECT_FALSE(FontLocator::isFontFile(dir));
    EXPECT_FALSE(FontLocator::isFontFile(dir / "missing.ttf"));
    std::filesystem::remove_all(dir);
}

TEST(FontLocator, TheFaceFoundForChineseDrawsChinese) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        const auto face = FontLocator::find("zh-cn", bold);
        ASSERT_TRUE(face.has_value()) << "no font at all";
        ASSERT_TRUE(std::filesystem::exists(face->file)) << face->file;
        TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), 20, face->index);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        // A face may open well and still lack Chinese, so the glyph itself is asked for.
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'枪')) << face->file << " face " << face->index;
        // Fonts have to be closed before TTF_Quit() shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(FontLocator, ACollectionOpensAtTheFaceForTheLanguage) {
    const std::filesystem::path collection =
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    if (!std::filesystem::exists(collection)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    // Face 0 of this collection is the Japanese one; the Simplified Chinese face comes later.
    const FontFace face = FontLocator::inFile(collection, "zh-cn");
    EXPECT_EQ(face.file, collection);
    EXPECT_GT(face.index, 0);
    // The file holds the regular weight, so bold has to be synthesized.
    EXPECT_TRUE(face.synthesizeBold);

    // A file that does not exist gives index 0 instead of a failure.
    const FontFace unknown = FontLocator::inFile("/nonexistent/font.ttf", "zh-cn");
    EXPECT_EQ(unknown.index, 0);
}

}  // namespace
}  // namespace mg
