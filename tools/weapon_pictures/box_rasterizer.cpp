/*
 * Draws triangles into a grid of samples finer than the picture, then averages it down to pixels.
 * draw() keeps the nearest colour and depth per sample, and resolve() reads both, using the depth
 * to tell drawn samples from empty ones and to find the rim. The buffers keep their contents until
 * clear(), so it must run between two separate pictures.
 */
#include "box_rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mg::tools {

namespace {

// Any finite depth is less than this, so the first triangle to reach a sample wins it.
constexpr float Empty = std::numeric_limits<float>::infinity();

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

BoxRasterizer::BoxRasterizer(int width, int height, int supersampling)
    : w(width), h(height), ss(supersampling) {
    const auto samples = static_cast<std::size_t>(w * ss) * static_cast<std::size_t>(h * ss);
    depth.resize(samples);
    colors.resize(samples);
    clear();
}

void BoxRasterizer::clear() {
    std::fill(depth.begin(), depth.end(), Empty);
    std::fill(colors.begin(), colors.end(), glm::vec3(0.0f));
}

void BoxRasterizer::draw(const Triangle& t) {
    const float scale = static_cast<float>(ss);
    const glm::vec2 a = glm::vec2(t.a) * scale, b = glm::vec2(t.b) * scale,
                    c = glm::vec2(t.c) * scale;
    const float area = edge(a, b, c);
    // A triangle seen edge-on covers nothing, and its area would be a divisor near zero below.
    if (std::abs(area) < 1e-6f) return;
    const int sw = w * ss, sh = h * ss;
    // The bounds are cut to the grid, so parts outside are skipped; a triangle wholly outside
    // leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(sw - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(sh - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Dividing by the signed area makes the weights positive inside for either winding.
            // They add up to 1 and so also blend the depth.
            const float wa = edge(b, c, p) / area, wb = edge(c, a, p) / area,
                        wc = edge(a, b, p) / area;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            const float z = wa * t.a.z + wb * t.b.z + wc * t.c.z;
            const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) +
                            static_cast<std::size_t>(x);
            // At equal depth the triangle drawn first stays, as on an edge shared by two faces.
            if (z >= depth[at]) continue;
            depth[at] = z;
            colors[at] = t.color;
        }
    }
}

std::vector<std::uint8_t> BoxRasterizer::resolve(glm::vec3 outline) const {
    const int sw = w * ss, sh = h * ss;
    const auto sampleAt = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) +
               static_cast<std::size_t>(x);
    };
    // A sample is on the rim when it is drawn and a sample within reach is not: the outline
    // keeps the silhouette readable on any background. The empty area grows by reach in two
    // passes, one along each axis.
    const int reach = std::max(1, ss);
    // Two passes find the same square neighbourhood as one search over both axes, at less cost:
    // with a reach of 3, at most 14 lookups per sample instead of 49.
    std::vector<std::uint8_t> emptyNear(depth.size()), grown(depth.size());
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            bool near = false;
            for (int dx = -reach; dx <= reach && !near; ++dx) {
                const int nx = x + dx;
                // Beyond the picture counts as empty, so a shape cut off by the border gets a rim
                // there too.
                near = nx < 0 || nx >= sw || depth[sampleAt(nx, y)] == Empty;
            }
            emptyNear[sampleAt(x, y)] = near;
        }
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                const int ny = y + dy;
                // Reads the result of the first pass, not the depth, which is what brings in the
                // diagonal neighbours.
                near = ny < 0 || ny >= sh || emptyNear[sampleAt(x, ny)];
            }
            grown[sampleAt(x, y)] = near;
        }

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const float samples = static_cast<float>(ss * ss);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            glm::vec3 sum(0.0f);
            float covered = 0.0f;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    const int px = x * ss + sx, py = y * ss + sy;
                    // Empty samples are marked as grown too, so they must be left out before the
                    // rim is tested.
                    if (depth[sampleAt(px, py)] == Empty) continue;
                    sum += grown[sampleAt(px, py)] ? outline : colors[sampleAt(px, py)];
                    covered += 1.0f;
                }
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(x)) *
                                      4];
            // The buffer starts at zero, so an uncovered pixel stays fully transparent, and the
            // division below is avoided.
            if (covered == 0.0f) continue;
            // Averaged over the covered samples only, so the background does not darken the edges.
            // With 3 of 9 samples covered, the colour is the mean of those three and alpha is 85.
            const glm::vec3 color = glm::clamp(sum / covered, 0.0f, 1.0f);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<std::uint8_t>(std::lround(color[ch] * 255.0f));
            out[3] = static_cast<std::uint8_t>(std::lround(covered / samples * 255.0f));
        }
    }
    return rgba;
}

}  // namespace mg::tools
