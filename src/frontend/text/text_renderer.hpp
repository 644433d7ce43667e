#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string>

#include "frontend/frame_cache.hpp"
#include "frontend/render/gl_texture.hpp"
#include "frontend/text/text_layout.hpp"
#include "platform/engine/color.hpp"
#include "platform/ui/text_run.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class FontLibrary;
class QuadBatch;

// Draws styled runs in a screen rectangle. Each laid-out piece is rendered once, in white,
// to a texture kept while frames keep drawing it (keyed by text, size and weight, so any
// colour and fade reuses it); layouts are kept the same way.
class TextRenderer {
public:
    struct Placement {
        UiBox box;              // screen pixels
        float scale = 1.0f;     // screen pixels per unit of the runs' sizes
        glm::vec2 align{0.0f};  // 0 left/top, 0.5 centre, 1 right/bottom
        bool wrap = true;
    };

    explicit TextRenderer(FontLibrary& library) : fonts(library) {}

    // tint multiplies every run's colour. An outline of some alpha is drawn first: each glyph
    // in its colour, shifted a little in eight directions, a ring behind the glyph that keeps
    // the text readable on any ground.
    void draw(QuadBatch& batch, std::span<const TextRun> runs, const Placement& where, Color tint,
              Color outline = theme::Clear);
    // The laid-out size in screen pixels, without drawing.
    glm::vec2 measure(std::span<const TextRun> runs, const Placement& where);
    void endFrame();

    std::size_t cachedTextures() const { return textures.size(); }

private:
    const TextLayout& layout(std::span<const TextRun> runs, const Placement& where);
    const GlTexture* texture(const PlacedRun& run);

    FontLibrary& fonts;
    FrameCache<std::string, TextLayout> layouts{512, 120};
    FrameCache<std::string, GlTexture> textures{768, 120};
};

}  // namespace mg
