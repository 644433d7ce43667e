/*
 * Asks fontconfig for the face that best fits a language and weight, or for the face it knows in a
 * given file. Both entry points build a pattern from the language tag, add the weight or the file,
 * and pass it to match, which completes the pattern and turns the best answer into a FontFace.
 * find insists on a font that covers the sample characters, while inFile accepts only an answer
 * from the file it was given.
 */
#ifndef __ANDROID__
#include "frontend/text/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <string_view>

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
    // The pattern holds its own copy of the set, so this one can go.
    FcLangSetDestroy(languages);
    return pattern;
}

std::optional<FontFace> faceOf(const FcPattern& match) {
    FcChar8* file = nullptr;
    int index = 0;
    // The file name belongs to the matched pattern; FontFace takes a copy while the pattern is
    // still alive.
    if (FcPatternGetString(&match, FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    if (FcPatternGetInteger(&match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    return FontFace{reinterpret_cast<const char*>(file), index, false};
}

// Characters of the game's own texts, common and rarer ones, in Chinese and in English: a
// font that has them all draws both languages; font matching returns some font even when
// none of them does.
constexpr std::u32string_view ChineseSample = U"退出游戏设置商店任务武器金币肾榴";
constexpr std::u32string_view EnglishSample = U"AZaz09!?%'&:.,";

bool drawsBothLanguages(const FcPattern& match) {
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(&match, FC_CHARSET, 0, &characters) != FcResultMatch || !characters)
        return false;
    for (const std::u32string_view sample : {ChineseSample, EnglishSample})
        for (const char32_t c : sample)
            if (!FcCharSetHasChar(characters, static_cast<FcChar32>(c))) return false;
    return true;
}

int weightOf(const FcPattern& match) {
    // Stays regular when the match names no weight.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(&match, FC_WEIGHT, 0, &weight);
    return weight;
}

std::optional<FontFace> match(Pattern pattern, bool mustDrawChinese) {
    // Fontconfig expects both substitutions, the configuration's rules and then the defaults,
    // before it matches.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found || (mustDrawChinese && !drawsBothLanguages(*found))) return std::nullopt;
    auto face = faceOf(*found);
    // A bold request may be answered with a regular face (weight 80, below demibold's 180), which
    // is then emboldened. A regular request gets the same flag here, so find clears it.
    if (face) face->synthesizeBold = weightOf(*found) < FC_WEIGHT_DEMIBOLD;
    return face;
}

}  // namespace

std::optional<FontFace> FontLocator::find(std::string_view language, bool bold) {
    if (!FcInit()) return std::nullopt;
    Pattern pattern = languagePattern(language);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    auto face = match(std::move(pattern), true);
    if (face && !bold) face->synthesizeBold = false;
    return face;
}

FontFace FontLocator::inFile(const std::filesystem::path& file, std::string_view language) {
    FontFace fallback{file, 0, true};
    if (!FcInit()) return fallback;
    Pattern pattern = languagePattern(language);
    FcPatternAddString(pattern.get(), FC_FILE, fcText(file.string()));
    auto face = match(std::move(pattern), false);
    // Fontconfig offers its nearest font even for a file it does not know, so an answer from
    // another path is dropped for face 0 of the requested file.
    if (!face || face->file != file) return fallback;
    face->synthesizeBold = true;
    return *face;
}

}  // namespace mg
#endif
