/*
 * Turns the guide marks of a framed picture into four fixed margins, and those margins into
 * textured boxes that fill a rectangle. Reading and slicing are separate steps joined only by the
 * margins, which count pixels of the picture without its frame. Each axis is handled alone, by the
 * same code, and the boxes are the crossings of the two sets of cuts.
 */
#include "frontend/render/nine_patch.hpp"

#include <algorithm>
#include <array>

namespace mg {
namespace {

// A guide pixel: opaque black.
bool marked(const std::uint8_t* pixel) {
    return pixel[3] > 127 && pixel[0] < 128 && pixel[1] < 128 && pixel[2] < 128;
}

// The first and one past the last marked pixel among `count` pixels `step` bytes apart,
// skipping the frame's corner pixels; nullopt when none is marked.
std::optional<std::array<int, 2>> markedSpan(const std::uint8_t* first, int count, int step) {
    // Gaps between marks are swallowed, as only the outermost marks count. With 10 pixels and
    // marks at 3 and 5, begin is 3 and end is 6, returned as {2, 5}.
    int begin = -1, end = -1;
    for (int i = 1; i + 1 < count; ++i)
        if (marked(first + static_cast<std::ptrdiff_t>(i) * step)) {
            if (begin < 0) begin = i;
            end = i + 1;
        }
    if (begin < 0) return std::nullopt;
    // In frame coordinates; the picture starts one pixel in.
    return std::array<int, 2>{begin - 1, end - 1};
}

// The screen and picture edges of one axis: fixed start, stretched middle, fixed end.
struct AxisCuts {
    std::array<float, 4> screen;
    std::array<float, 4> picture;  // 0..1
};

AxisCuts cutAxis(float from, float to, float length, float start, float end, float scale) {
    // With margins 10 and 30 at scale 1 and a room of 20, shrink is 0.5: the sides become 5 and 15
    // and the middle gets nothing.
    float low = start * scale, high = end * scale;
    const float room = to - from;
    if (low + high > room && low + high > 0.0f) {
        const float shrink = room / (low + high);
        low *= shrink;
        high *= shrink;
    }
    // The picture cuts use the unshrunk margins, so a squeezed side still shows its whole part of
    // the picture.
    return {{from, from + low, to - high, to}, {0.0f, start / length, 1.0f - end / length, 1.0f}};
}

}  // namespace

std::optional<NinePatch> NinePatch::read(const std::uint8_t* rgba, int width, int height,
                                         int pitch) {
    if (width < 3 || height < 3) return std::nullopt;
    const auto across = markedSpan(rgba, width, 4);
    const auto down = markedSpan(rgba, height, pitch);
    if (!across && !down) return std::nullopt;
    const int innerWidth = width - 2, innerHeight = height - 2;
    NinePatch patch;
    if (across) {
        patch.left = (*across)[0];
        // For a width of 10 and the span {2, 5}, left is 2 and right is 8 - 5 = 3. An axis without
        // marks keeps margins of 0 and stretches whole.
        patch.right = innerWidth - (*across)[1];
    }
    if (down) {
        patch.top = (*down)[0];
        patch.bottom = innerHeight - (*down)[1];
    }
    return patch;
}

std::vector<NineSlice> nineSlices(const UiBox& rect, glm::vec2 pictureSize, const NinePatch& patch,
                                  float scale) {
    std::vector<NineSlice> slices;
    if (rect.empty() || pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return slices;
    const AxisCuts x =
        cutAxis(rect.min.x, rect.max.x, pictureSize.x, static_cast<float>(patch.left),
                static_cast<float>(patch.right), scale);
    const AxisCuts y = cutAxis(rect.min.y, rect.max.y, pictureSize.y, static_cast<float>(patch.top),
                               static_cast<float>(patch.bottom), scale);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const UiBox piece{{x.screen[column], y.screen[row]},
                              {x.screen[column + 1], y.screen[row + 1]}};
            // Margins of 0 or a middle squeezed away give boxes without area.
            if (piece.size().x <= 0.0f || piece.size().y <= 0.0f) continue;
            slices.push_back({piece,
                              {{x.picture[column], y.picture[row]},
                               {x.picture[column + 1], y.picture[row + 1]}}});
        }
    return slices;
}

}  // namespace mg
