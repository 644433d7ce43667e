#ifdef __ANDROID__
#include <SDL_ttf.h>

#include <array>
#include <string>
#include <system_error>

#include "frontend/text/font_locator.hpp"

// A phone has no font configuration to ask: its system fonts are files in /system/fonts,
// the CJK ones a collection with one face per language, whose family names end in the
// language's letters ("Noto Sans CJK SC").
namespace mg {

namespace {

constexpr const char* CjkCollection = "/system/fonts/NotoSansCJK-Regular.ttc";
constexpr long LargestCollection = 8;
constexpr int ProbeSize = 12;

// The family name's last word for each language tag the game uses.
std::string_view familySuffix(std::string_view language) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Suffixes{
        {{"zh-cn", " SC"}, {"zh-tw", " TC"}, {"ja", " JP"}, {"ko", " KR"}}};
    for (const auto& [tag, suffix] : Suffixes)
        if (tag == language) return suffix;
    return {};
}

// The face of the file whose family is the language's; 0 when none says so.
long faceFor(const std::filesystem::path& file, std::string_view language) {
    const std::string_view suffix = familySuffix(language);
    if (suffix.empty() || TTF_Init() != 0) return 0;
    long found = 0;
    for (long index = 0; index < LargestCollection; ++index) {
        TTF_Font* font = TTF_OpenFontIndex(file.c_str(), ProbeSize, index);
        if (!font) break;
        const char* family = TTF_FontFaceFamilyName(font);
        const std::string_view name = family ? family : "";
        TTF_CloseFont(font);
        if (name.ends_with(suffix)) {
            found = index;
            break;
        }
    }
    TTF_Quit();
    return found;
}

}  // namespace

std::optional<FontFace> FontLocator::find(std::string_view language, bool bold) {
    std::error_code missing;
    if (!std::filesystem::exists(CjkCollection, missing)) return std::nullopt;
    return FontFace{CjkCollection, faceFor(CjkCollection, language), bold};
}

FontFace FontLocator::inFile(const std::filesystem::path& file, std::string_view language) {
    return FontFace{file, faceFor(file, language), true};
}

}  // namespace mg
#endif
