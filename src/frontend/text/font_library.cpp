#include "frontend/text/font_library.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

FontLibrary::FontLibrary(FontFace regularFace, FontFace boldFace)
    : regular(std::move(regularFace)), bold(std::move(boldFace)) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    try {
        open(regular, 16, false);
    } catch (...) {
        TTF_Quit();
        throw;
    }
    try {
        open(bold, 16, bold.synthesizeBold);
    } catch (const std::runtime_error&) {
        bold = regular;  // a broken bold file must not cost the text: embolden the regular
        bold.synthesizeBold = true;
    }
}

FontLibrary::~FontLibrary() {
    fonts.clear();  // every font closes before the renderer stops
    TTF_Quit();
}

FontLibrary::Font FontLibrary::open(const FontFace& face, int size, bool embolden) const {
    // From the file, not from memory: the collection is large and FreeType reads only the
    // tables it needs.
    Font font(TTF_OpenFontIndex(face.file.c_str(), size, face.index));
    if (!font)
        throw std::runtime_error("cannot open font " + face.file.string() + " (face " +
                                 std::to_string(face.index) + "): " + TTF_GetError());
    if (embolden) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font;
}

TTF_Font& FontLibrary::font(int size, bool wantBold) {
    size = std::clamp(size, MinSize, MaxSize);
    const int key = size * 2 + (wantBold ? 1 : 0);
    if (Font* found = fonts.find(key)) return **found;
    const FontFace& face = wantBold ? bold : regular;
    return *fonts.insert(key, open(face, size, wantBold && face.synthesizeBold));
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
