#pragma once
#include <SDL_ttf.h>

#include <memory>

#include "frontend/frame_cache.hpp"
#include "frontend/text/font_face.hpp"
#include "frontend/text/text_measure.hpp"

namespace mg {

// The open fonts, one per pixel size and weight, opened from the face's file on first use
// and closed when no frame has used them for a while.
class FontLibrary : public TextMeasure {
public:
    static constexpr int MinSize = 4;
    static constexpr int MaxSize = 512;

    // Opens the regular face once to make sure it works; throws std::runtime_error naming
    // the file otherwise.
    FontLibrary(FontFace regular, FontFace bold);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Sizes are clamped to MinSize..MaxSize.
    TTF_Font& font(int size, bool bold);
    float width(std::string_view text, int size, bool bold) override;
    LineMetrics metrics(int size, bool bold) override;
    void endFrame() { fonts.endFrame(); }

    const FontFace& regularFace() const { return regular; }

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using Font = std::unique_ptr<TTF_Font, Closer>;

    Font open(const FontFace& face, int size, bool embolden) const;

    FontFace regular;
    FontFace bold;
    FrameCache<int, Font> fonts{48, 600};
};

}  // namespace mg
