#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/ui_box.hpp"

namespace mg {

// The stretchable picture format of the phone platform: a picture named "<name>.9" carries a
// one-pixel frame whose black marks on the top row and the left column say which span of the
// picture stretches; everything outside that span (the rounded corners, the bevels) keeps its
// size. The frame itself is not drawn.
struct NinePatch {
    // Picture pixels that keep their size on each side of the stretching span, measured in
    // the picture without its frame.
    int left = 0, top = 0, right = 0, bottom = 0;

    // Reads the guides of a framed picture, RGBA rows top first, `pitch` bytes apart;
    // nullopt when the frame marks no span on either axis (not a nine-patch).
    static std::optional<NinePatch> read(const std::uint8_t* rgba, int width, int height,
                                         int pitch);
};

// One piece of a sliced picture: where it goes on screen and which part of the picture
// (0..1, v down) it shows.
struct NineSlice {
    UiBox rect;
    UiBox uv;
};

// The up to nine pieces that draw a picture of pictureSize pixels into rect (screen pixels):
// the fixed sides at `scale` screen pixels per picture pixel, shrunk together where rect is
// too small to hold both sides of an axis, the middle stretched over the rest.
std::vector<NineSlice> nineSlices(const UiBox& rect, glm::vec2 pictureSize, const NinePatch& patch,
                                  float scale);

}  // namespace mg
