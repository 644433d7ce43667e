/*
 * Turns styled runs into textured quads. draw and measure share layout, which caches the placed
 * pieces under a key of text, pixel sizes, weights and box; draw then fetches a white texture for
 * each piece and colours it through its quad, so neither key holds a colour. The box's position is
 * added only when drawing, so a text that moves keeps its layout. endFrame passes the end of a
 * frame on to both caches.
 */
#include "frontend/text/text_renderer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frontend/render/quad_batch.hpp"
#include "frontend/text/font_library.hpp"

namespace mg {
namespace {

// An outline's width as a share of the text's size, and the eight ways it is laid.
constexpr float OutlineShare = 0.045f;
// The diagonals use 0.7, about one over the square root of two, so all eight copies lie at nearly
// the same distance from the glyph.
constexpr std::array<glm::vec2, 8> OutlineDirections{
    glm::vec2{1.0f, 0.0f}, glm::vec2{-1.0f, 0.0f}, glm::vec2{0.0f, 1.0f},  glm::vec2{0.0f, -1.0f},
    glm::vec2{0.7f, 0.7f}, glm::vec2{-0.7f, 0.7f}, glm::vec2{0.7f, -0.7f}, glm::vec2{-0.7f, -0.7f}};

// A size of 14 at scale 1.5 gives 21 pixels. Only the lower limit is applied here; FontLibrary
// clamps to the upper one.
int pixelSize(float size, float scale) {
    return std::max(FontLibrary::MinSize, static_cast<int>(std::lround(size * scale)));
}

// The length in front marks where the text ends, so digits or letters inside it cannot pass for
// the size and weight that follow: "Hi" at 24 pixels, regular, becomes "2:Hi24r".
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
    for (const TextRun& run : runs)
        spans.push_back({run.text, pixelSize(run.size, where.scale), run.bold});
    const TextBox textBox{where.box.size(), where.align, where.wrap, 1.0f};
    return layouts.insert(std::move(key), layoutText(spans, textBox, fonts));
}

const GlTexture* TextRenderer::texture(const PlacedRun& run) {
    std::string key = run.text;
    key += '|' + std::to_string(run.size) + (run.bold ? 'b' : 'r');
    // An entry without a valid texture still counts as found: a text that failed to render is not
    // tried again while its entry is kept.
    if (const GlTexture* found = textures.find(key)) return found->valid() ? found : nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(&fonts.font(run.size, run.bold), run.text.c_str(),
                                                  SDL_Color{255, 255, 255, 255});
    GlTexture rendered;
    if (surface) {
        rendered = GlTexture::fromSurface(*surface);
        SDL_FreeSurface(surface);
    }
    const GlTexture& kept = textures.insert(std::move(key), std::move(rendered));
    return kept.valid() ? &kept : nullptr;
}

void TextRenderer::draw(QuadBatch& batch, std::span<const TextRun> runs, const Placement& where,
                        Color tint, Color outline) {
    // texture() inserts only into the other cache, so this reference is not disturbed by the calls
    // below.
    const TextLayout& laidOut = layout(runs, where);
    if (outline.a > 0.0f) {
        // As wide as a thick stroke of the text, at least a pixel.
        const float reach = std::max(1.0f, std::round(OutlineShare * where.scale * runs[0].size));
        // The rings of all pieces are queued before the first glyph, so the ring of one piece does
        // not cover its neighbour's letters.
        for (const PlacedRun& run : laidOut.runs) {
            const GlTexture* tex = texture(run);
            if (!tex) continue;
            const glm::vec2 topLeft = glm::round(where.box.min + glm::vec2(run.x, run.y));
            const glm::vec2 size(tex->width(), tex->height());
            // The ring fades with its text: a run at alpha 0.5 under a tint at 0.5 leaves a
            // quarter of the outline's alpha.
            const Color ring = outline.withAlpha(outline.a * runs[run.span].color.a * tint.a);
            for (const glm::vec2 way : OutlineDirections) {
                const glm::vec2 at = topLeft + glm::round(way * reach);
                batch.addQuad({at, at + size}, {{0, 0}, {1, 1}}, ring, tex->id());
            }
        }
    }
    for (const PlacedRun& run : laidOut.runs) {
        const GlTexture* tex = texture(run);
        if (!tex) continue;
        // Whole pixels keep the glyphs as sharp as they were rendered.
        const glm::vec2 topLeft = glm::round(where.box.min + glm::vec2(run.x, run.y));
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
