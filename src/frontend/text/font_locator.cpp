#ifndef __ANDROID__
#include "frontend/text/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace mg {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

Pattern languagePattern(std::string_view language) {
    Pattern pattern(FcPatternCreate());
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, fcText(std::string(language)));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    FcLangSetDestroy(languages);
    return pattern;
}

std::optional<FontFace> faceOf(const FcPattern& match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(&match, FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    if (FcPatternGetInteger(&match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    return FontFace{reinterpret_cast<const char*>(file), index, false};
}

int weightOf(const FcPattern& match) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(&match, FC_WEIGHT, 0, &weight);
    return weight;
}

std::optional<FontFace> match(Pattern pattern) {
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found) return std::nullopt;
    auto face = faceOf(*found);
    if (face) face->synthesizeBold = weightOf(*found) < FC_WEIGHT_DEMIBOLD;
    return face;
}

}  // namespace

std::optional<FontFace> FontLocator::find(std::string_view language, bool bold) {
    if (!FcInit()) return std::nullopt;
    Pattern pattern = languagePattern(language);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    auto face = match(std::move(pattern));
    if (face && !bold) face->synthesizeBold = false;
    return face;
}

FontFace FontLocator::inFile(const std::filesystem::path& file, std::string_view language) {
    FontFace fallback{file, 0, true};
    if (!FcInit()) return fallback;
    Pattern pattern = languagePattern(language);
    FcPatternAddString(pattern.get(), FC_FILE, fcText(file.string()));
    auto face = match(std::move(pattern));
    if (!face || face->file != file) return fallback;
    face->synthesizeBold = true;
    return *face;
}

}  // namespace mg
#endif
