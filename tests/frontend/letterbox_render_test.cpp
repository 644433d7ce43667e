#include <gtest/gtest.h>

#include "frontend/canvas_area.hpp"
#include "frontend/frontend.hpp"
#include "frontend/render/frame_capture.hpp"
#include "offscreen_frontend.hpp"
#include "platform/ui/image.hpp"
#include "scene_fixture.hpp"

namespace mg {
namespace {

constexpr glm::ivec2 Portrait{360, 640};

// A window taller than wide draws the landscape canvas as a 16:9 band across its middle,
// with black bars above and below.
class LetterboxRender : public test::OffscreenSuite<Portrait.x, Portrait.y> {};

TEST_F(LetterboxRender, APortraitWindowShowsTheCanvasInABandBetweenBlackBars) {
    const CanvasArea area = CanvasArea::in(Portrait);
    ASSERT_EQ(area.size, glm::ivec2(360, 203));
    ASSERT_EQ(area.offset, glm::ivec2(0, 218));
    test::SceneFixture scene{area.size};
    scene.widget("background", {0, 0}, {1920, 1080}).add<Image>().color = Color{1, 0, 0, 1};
    // A marker in the canvas's top-left corner shows the band is not stretched or flipped.
    scene.widget("corner", {0, 980}, {100, 100}).add<Image>().color = Color{0, 0, 1, 1};

    frontend->draw(scene.engine);
    const auto frame = frontend->captureFrame();
    ASSERT_TRUE(frame);
    struct Probe {
        const char* what;
        glm::ivec2 at;
        glm::u8vec4 expected;
    };
    const Probe probes[] = {
        {"bar above", {180, 100}, {0, 0, 0, 255}},
        {"band", {180, 320}, {255, 0, 0, 255}},
        {"band's top left corner", {5, 222}, {0, 0, 255, 255}},
        {"bar below", {180, 540}, {0, 0, 0, 255}},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(frame->pixel(p.at.x, p.at.y), p.expected)
            << p.what << ": " << test::showPixel(frame->pixel(p.at.x, p.at.y));
}

}  // namespace
}  // namespace mg
