#include "frontend/text/font_library.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

namespace {

constexpr int OpeningSize = 16;

}  // namespace

FontLibrary::FontLibrary(FontFace regularFace, FontFace boldFace)
    : regular(std::move(regularFace)), bold(std::move(boldFace)) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    try {
        regularFont = open(regular, false);
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

FontLibrary::SizedFont& FontLibrary::boldFont() {
    if (boldSized.font) return boldSized;
    try {
        boldSized = open(bold, bold.synthesizeBold);
    } catch (const std::runtime_error&) {
        bold = regular;  // a broken bold file must not cost the text: embolden the regular
        bold.synthesizeBold = true;
        boldSized = open(bold, true);
    }
    return boldSized;
}

FontLibrary::~FontLibrary() {
    // Both fonts close before the renderer stops.
    regularFont.font.reset();
    boldSized.font.reset();
    TTF_Quit();
}

FontLibrary::SizedFont FontLibrary::open(const FontFace& face, bool embolden) {
    // From the file, not from memory: the collection is large and FreeType reads only the
    // tables it needs.
    Font font(TTF_OpenFontIndex(face.file.c_str(), OpeningSize, face.index));
    if (!font)
        throw std::runtime_error("cannot open font " + face.file.string() + " (face " +
                                 std::to_string(face.index) + "): " + TTF_GetError());
    if (embolden) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return {std::move(font), OpeningSize};
}

TTF_Font& FontLibrary::font(int size, bool wantBold) {
    size = std::clamp(size, MinSize, MaxSize);
    SizedFont& sized = wantBold ? boldFont() : regularFont;
    // A size that does not take leaves the font at its last one: text still shows.
    if (sized.size != size && TTF_SetFontSize(sized.font.get(), size) == 0) sized.size = size;
    return *sized.font;
}

float FontLibrary::width(std::string_view text, int size, bool wantBold) {
    int w = 0, h = 0;
    TTF_SizeUTF8(&font(size, wantBold), std::string(text).c_str(), &w, &h);
    return static_cast<float>(w);
}

LineMetrics FontLibrary::metrics(int size, bool wantBold) {
    TTF_Font& f = font(size, wantBold);
    return {static_cast<float>(TTF_FontAscent(&f)), static_cast<float>(-TTF_FontDescent(&f)),
            static_cast<float>(TTF_FontLineSkip(&f))};
}

}  // namespace mg
