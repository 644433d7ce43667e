/*
 * Turns styled runs into textured quads in two cached steps: runs and box become placed pieces,
 * then each piece finds or renders its white texture and is queued as a quad. Measuring shares the
 * layout step, so measuring and then drawing the same runs can reuse one layout. Both caches are
 * told of a frame's end together.
 */
#include "frontend/text/text_renderer.hpp"

#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "frontend/render/quad_batch.hpp"
#include "frontend/text/font_library.hpp"

namespace mg {
namespace {

// Rounds to the nearest whole pixel, never below MinSize: 14 at scale 1.5 gives 21.
int pixelSize(float size, float scale) {
    return std::max(FontLibrary::MinSize, static_cast<int>(std::lround(size * scale)));
}

// The length prefix keeps joined fields unambiguous: "ab" becomes "2:ab", so text holding digits
// or colons cannot pass for a field boundary.
void appendField(std::string& key, std::string_view field) {
    key += std::to_string(field.size());
    key += ':';
    key += field;
}

}  // namespace

const TextLayout& TextRenderer::layout(std::span<const TextRun> runs, const Placement& where) {
    std::string key;
    const glm::ivec2 box = glm::ivec2(glm::round(where.box.size()));
    for (const TextRun& run : runs) {
        appendField(key, run.text);
        key += std::to_string(pixelSize(run.size, where.scale));
        key += run.bold ? 'b' : 'r';
    }
    key += '|' + std::to_string(box.x) + 'x' + std::to_string(box.y) + '|' +
           std::to_string(where.align.x) + ',' + std::to_string(where.align.y) +
           (where.wrap ? 'w' : 'o');
    if (const TextLayout* found = layouts.find(key)) return *found;

    std::vector<TextSpan> spans;
    spans.reserve(runs.size());
    // One span per run, in the same order, so draw() can use PlacedRun::span as an index into its
    // runs.
    for (const TextRun& run : runs)
        spans.push_back({run.text, pixelSize(run.size, where.scale), run.bold});
    const TextBox textBox{where.box.size(), where.align, where.wrap, 1.0f};
    return layouts.insert(std::move(key), layoutText(spans, textBox, fonts));
}

const GlTexture* TextRenderer::texture(const PlacedRun& run) {
    std::string key = run.text;
    key += '|' + std::to_string(run.size) + (run.bold ? 'b' : 'r');
    if (const GlTexture* found = textures.find(key)) return found->valid() ? found : nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(&fonts.font(run.size, run.bold), run.text.c_str(),
                                                  SDL_Color{255, 255, 255, 255});
    // If rendering fails, this default texture is cached all the same, and the lookup above
    // answers for that text next time.
    GlTexture rendered;
    if (surface) {
        rendered = GlTexture::fromSurface(*surface);
        SDL_FreeSurface(surface);
    }
    const GlTexture& kept = textures.insert(std::move(key), std::move(rendered));
    return kept.valid() ? &kept : nullptr;
}

void TextRenderer::draw(QuadBatch& batch, std::span<const TextRun> runs, const Placement& where,
                        Color tint) {
    // This reference points into the layout cache; the loop below only adds to the texture cache.
    const TextLayout& laidOut = layout(runs, where);
    for (const PlacedRun& run : laidOut.runs) {
        const GlTexture* tex = texture(run);
        if (!tex) continue;
        // Whole pixels keep the glyphs as sharp as they were rendered.
        const glm::vec2 topLeft = glm::round(where.box.min + glm::vec2(run.x, run.y));
        // The quad takes the texture's own size, so one texel covers one pixel.
        const UiBox rect{topLeft, topLeft + glm::vec2(tex->width(), tex->height())};
        batch.addQuad(rect, {{0, 0}, {1, 1}}, runs[run.span].color * tint, tex->id());
    }
}

glm::vec2 TextRenderer::measure(std::span<const TextRun> runs, const Placement& where) {
    return layout(runs, where).extent;
}

void TextRenderer::endFrame() {
    layouts.endFrame();
    textures.endFrame();
}

}  // namespace mg
