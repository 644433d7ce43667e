#pragma once
#include <SDL_ttf.h>

#include <memory>

#include "frontend/text/font_face.hpp"
#include "frontend/text/text_measure.hpp"

namespace mg {

// The game's two fonts, regular and bold, each opened once from its face's file and set
// to the pixel size each use asks for. An open face of the CJK collection costs about
// 2.7 MB, so one font per size would cost that for every size on screen. The bold one opens
// at the first bold text: the title screen has none.
class FontLibrary : public TextMeasure {
public:
    static constexpr int MinSize = 4;
    static constexpr int MaxSize = 512;

    // Opens the regular face; throws std::runtime_error naming the file when it does not
    // open. A bold face that does not open is replaced by the regular one, emboldened.
    FontLibrary(FontFace regular, FontFace bold);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at that size (clamped to MinSize..MaxSize) until the next call asks for
    // another size of the same weight.
    TTF_Font& font(int size, bool bold);
    float width(std::string_view text, int size, bool bold) override;
    LineMetrics metrics(int size, bool bold) override;

    const FontFace& regularFace() const { return regular; }

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using Font = std::unique_ptr<TTF_Font, Closer>;
    struct SizedFont {
        Font font;
        int size = 0;
    };

    static SizedFont open(const FontFace& face, bool embolden);
    SizedFont& boldFont();

    FontFace regular;
    FontFace bold;
    SizedFont regularFont;
    SizedFont boldSized;  // empty until the first bold text
};

}  // namespace mg
