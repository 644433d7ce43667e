/*
 * Draws small scenes through the real front end and checks the pixels read back, and also covers
 * screenshots and the window's background state. Widgets are placed in a 1920 x 1080 reference
 * space with y upwards, while captures are 1280 x 720 with y downwards, so points go through the
 * scene fixture's conversions before they are compared. Expected colours are worked out with the
 * same blending rule as the drawing, and a small tolerance absorbs rounding. Text is judged by the
 * extent, count and contrast of its pixels, not by exact images.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "frontend/frontend.hpp"
#include "frontend/render/frame_capture.hpp"
#include "offscreen_frontend.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "scene_fixture.hpp"

namespace mg {
namespace {

// Two thirds of the reference size on both axes, so a 200-unit swatch covers about 133 pixels.
constexpr glm::ivec2 Screen{1280, 720};
const Color Background{0.2f, 0.2f, 0.2f, 1.0f};

glm::u8vec4 bytes(Color c) {
    // Rounds to the nearest byte, so the background's 0.2 becomes 51.
    return glm::u8vec4(glm::round(glm::vec4(c.r, c.g, c.b, c.a) * 255.0f));
}

// Straight alpha over an opaque ground, as the blend does it.
Color over(Color top, Color ground) {
    // Half-transparent red over the background gives red 0.5 + 0.2 * 0.5 = 0.6, with green and
    // blue at 0.1.
    const auto mix = [&](float a, float b) { return a * top.a + b * (1.0f - top.a); };
    return {mix(top.r, ground.r), mix(top.g, ground.g), mix(top.b, ground.b), 1.0f};
}

bool near(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 3) {
    // Only red, green and blue are compared; a test that cares about alpha must check it itself.
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
    return true;
}

// One window for the whole suite, on SDL's offscreen driver unless the environment names
// another; the suite skips where no GL ES context can be made.
class FrontendRender : public test::OffscreenSuite<Screen.x, Screen.y> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        // A skip in the base's SetUp returns from that function only, so this one has to stop by
        // itself.
        if (!ready()) return;
        // Added first, so that the widgets a test adds afterwards are drawn over it.
        scene.widget("background", {0, 0}, {1920, 1080}).add<Image>().color = Background;
    }

    Image& swatch(const std::string& name, glm::vec2 corner, Color color) {
        auto& image = scene.widget(name, corner, {200, 200}).add<Image>();
        image.color = color;
        return image;
    }
    FrameCapture drawn() { return OffscreenSuite::drawn(scene.engine); }

    test::SceneFixture scene{Screen};
};

TEST_F(FrontendRender, ImagesShowTheirColourTintFillAndPicture) {
    // A 2 x 2 picture: red, green / blue, white.
    const FrameCapture quads{{2, 2},
                             {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    // The image widget names the picture without folder or extension, so the file has to be here
    // before the first draw.
    ASSERT_TRUE(quads.savePng(folder / "pictures" / "quads.png"));

    swatch("plain", {50, 50}, Color{0, 1, 0, 1});
    swatch("halfSeen", {300, 50}, Color{1, 0, 0, 0.5f});
    auto& disabled = swatch("disabled", {550, 50}, Color{});
    // The swatch is white, so the pixel shows the disabled tint alone, blended over the
    // background.
    auto& button = disabled.object().add<Button>();
    button.targetGraphic = &disabled;
    button.interactable = false;
    auto& bar = swatch("bar", {800, 50}, Color{0, 0, 1, 1});
    // The bar spans x 800 to 1000 and fills from the left, so the edge lies at 900, midway between
    // the probes at 850 and 950.
    bar.setFillAmount(0.5f);
    auto& pie = swatch("pie", {1050, 50}, Color{1, 1, 0, 1});
    pie.fillMethod = Image::FillMethod::Radial360;
    pie.fillOrigin = Image::FillOrigin::Top;
    // The pie's centre is (1150, 150). A quarter clockwise from the top covers the upper right,
    // where (1200, 200) lies; (1100, 100) is in the opposite quarter.
    pie.setFillAmount(0.25f);
    // Each of the four texels covers 100 x 100 units. The probes sit at the texel centres, where
    // filtering mixes in nothing from the neighbours.
    swatch("picture", {1300, 50}, Color{}).picture = "quads";
    swatch("missingPicture", {1550, 50}, Color{0, 1, 1, 1}).picture = "no_such_picture";

    const FrameCapture frame = drawn();
    struct Probe {
        const char* what;
        glm::vec2 at;  // reference point
        Color expected;
    };
    // Read from the button, so the expected colour follows the default tint if that changes.
    const Color disabledTint = button.tints.disabled;
    const Probe probes[] = {
        {"plain colour", {150, 150}, {0, 1, 0, 1}},
        {"blended over the background", {400, 150}, over({1, 0, 0, 0.5f}, Background)},
        {"disabled tint", {650, 150}, over(disabledTint, Background)},
        {"filled half of the bar", {850, 150}, {0, 0, 1, 1}},
        {"empty half of the bar", {950, 150}, Background},
        {"first quarter of the pie", {1200, 200}, {1, 1, 0, 1}},
        {"rest of the pie", {1100, 100}, Background},
        {"picture, top left", {1350, 200}, {1, 0, 0, 1}},
        {"picture, top right", {1450, 200}, {0, 1, 0, 1}},
        {"picture, bottom left", {1350, 100}, {0, 0, 1, 1}},
        {"picture, bottom right", {1450, 100}, {1, 1, 1, 1}},
        {"a missing picture shows its colour", {1650, 150}, {0, 1, 1, 1}},
    };
    for (const Probe& p : probes) {
        const glm::u8vec4 seen = scene.pixelAt(frame, p.at);
        EXPECT_TRUE(near(seen, bytes(p.expected)))
            << p.what << ": " << test::showPixel(seen) << " expected "
            << test::showPixel(bytes(p.expected));
    }
}

TEST_F(FrontendRender, RichTextRunsKeepTheirColourAndSize) {
    auto& label = scene.widget("label", {100, 700}, {1700, 300}).add<Text>();
    label.text = "枪手<size=70><color=orange>火力全开</color></size>";
    label.fontSize = 40;
    label.color = Color{};
    const FrameCapture frame = drawn();

    const UiBox area = scene.onScreen({100, 700}, {1700, 300});
    const glm::u8vec4 orange = bytes(*Color::fromName("orange"));
    // Both boxes start inside out, so the first matching pixel sets both corners.
    UiBox orangeBox{glm::vec2(1e9f), glm::vec2(-1e9f)}, whiteBox = orangeBox;
    int orangeCount = 0, whiteCount = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            const glm::u8vec4 p = frame.pixel(x, y);
            const glm::vec2 at(x, y);
            // Anti-aliased edge pixels that match neither colour are left out, so the boxes
            // measure the solid part of the glyphs.
            if (near(p, orange, 12)) {
                ++orangeCount;
                orangeBox = {glm::min(orangeBox.min, at), glm::max(orangeBox.max, at)};
            } else if (near(p, {255, 255, 255, 255}, 12)) {
                ++whiteCount;
                whiteBox = {glm::min(whiteBox.min, at), glm::max(whiteBox.max, at)};
            }
        }
    // These checks must stop the test, because a box without pixels still holds its starting
    // values and would make the comparisons below meaningless.
    ASSERT_GT(orangeCount, 200);
    ASSERT_GT(whiteCount, 100);
    // The orange run follows the white one on the same line, in glyphs 70/40 as tall, and the
    // text starts at the top left of its rectangle.
    EXPECT_GT(orangeBox.min.x, whiteBox.max.x);
    // The sizes give a ratio of 70 / 40 = 1.75; asking for 1.4 leaves room for glyphs of different
    // shapes.
    EXPECT_GT(orangeBox.size().y, whiteBox.size().y * 1.4f);
    EXPECT_LT(whiteBox.min.x - area.min.x, 10.0f);
    EXPECT_LT(orangeBox.min.y - area.min.y, 25.0f);
    // Baselines meet: the bottoms of the glyphs are close.
    EXPECT_NEAR(orangeBox.max.y, whiteBox.max.y, 6.0f);
}

// Relative luminance of a pixel, as contrast ratios measure it.
float luminance(glm::u8vec4 p) {
    const auto channel = [](std::uint8_t c) {
        // Undoes the sRGB encoding, because luminance is a weighted sum of linear light. The
        // weights add up to 1, so white comes out as 1.
        const float v = static_cast<float>(c) / 255.0f;
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(p.r) + 0.7152f * channel(p.g) + 0.0722f * channel(p.b);
}

bool readsOnWhite(glm::u8vec4 p) {
    // White has luminance 1, hence 1.05 on top. A ratio of 4.5 is reached when the pixel's
    // luminance is at most 1.05 / 4.5 - 0.05, about 0.183.
    return 1.05f / (luminance(p) + 0.05f) >= 4.5f;
}

// Pixels of the area dark enough to hold 4.5:1 against white.
int darkPixels(const FrameCapture& frame, const UiBox& area) {
    int dark = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
            if (readsOnWhite(frame.pixel(x, y))) ++dark;
    return dark;
}

// Whether a dark pixel lies within `reach` of (x, y).
bool darkWithin(const FrameCapture& frame, int x, int y, int reach) {
    // Searches a square of side 2 * reach + 1, so 81 pixels for a reach of 4. Nothing is clamped
    // here, so the caller has to keep (x, y) at least that far from the frame's edges.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (readsOnWhite(frame.pixel(x + dx, y + dy))) return true;
    return false;
}

// White text on the brightest ground there is reads only by its outline: the glyphs'
// edges ringed by pixels dark enough for 4.5:1 against them. Without one, nothing is.
TEST_F(FrontendRender, AnOutlinedTextHoldsItsContrastOnWhite) {
    scene.widget("sand", {0, 0}, {1920, 1080}).add<Image>().color = Color{};
    auto& label = scene.widget("count", {200, 500}, {600, 200}).add<Text>();
    label.text = "21/150 爆头!";
    label.fontSize = 56;
    label.color = Color{};
    // In pixels this is about x 133 to 533 and y 253 to 387, far enough inside the frame for the
    // neighbour look-ups below.
    const UiBox area = scene.onScreen({200, 500}, {600, 200});
    // With no dark pixel before the outline is set, whatever is counted afterwards comes from the
    // outline.
    EXPECT_EQ(darkPixels(drawn(), area), 0) << "white on white, as the HUD's texts were";
    // Black at 0.85 over white leaves 0.15 per channel, a luminance of about 0.02 and so a
    // contrast near 15:1. Solid outline pixels pass with a wide margin, and only thin or blended
    // ones could miss 4.5:1.
    label.outline = Color{0.0f, 0.0f, 0.0f, 0.85f};
    const FrameCapture outlined = drawn();
    EXPECT_GT(darkPixels(outlined, area), 600);
    // Every light pixel beside a darker one (a glyph's edge) has a dark one within reach.
    int edges = 0, ringed = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            // Keeps light pixels whose right-hand neighbour is darker. The ground is as light as
            // the glyphs, so the outer side of an outline counts as an edge too.
            if (luminance(outlined.pixel(x, y)) < 0.9f) continue;
            if (luminance(outlined.pixel(x + 1, y)) >= 0.9f) continue;
            ++edges;
            if (darkWithin(outlined, x, y, 4)) ++ringed;
        }
    ASSERT_GT(edges, 0);
    // Nine in ten is enough, with the integer division rounding down: 105 edges need 94.
    EXPECT_GE(ringed, edges * 9 / 10);
}

// A counter holds whatever number the store has: shrunk to fit, the longest stays on one
// line inside its box, while a short one keeps its size.
TEST_F(FrontendRender, AShrinkToFitLabelKeepsALongNumberOnOneLineInItsBox) {
    const auto inkBox = [&](const FrameCapture& frame, const UiBox& area) {
        UiBox ink{glm::vec2(1e9f), glm::vec2(-1e9f)};
        // The whole screen is searched, not just the label's box, so that text spilling out of the
        // box is found.
        for (int y = 0; y < Screen.y; ++y)
            for (int x = 0; x < Screen.x; ++x)
                if (near(frame.pixel(x, y), {255, 255, 255, 255}, 40))
                    ink = {glm::min(ink.min, glm::vec2(x, y)), glm::max(ink.max, glm::vec2(x, y))};
        EXPECT_GE(ink.min.x, area.min.x - 1);
        EXPECT_LE(ink.max.x, area.max.x + 1);
        return ink;
    };
    auto& label = scene.widget("counter", {300, 500}, {200, 60}).add<Text>();
    label.fontSize = 48;
    label.color = Color{};
    label.shrinkToFit = true;
    const UiBox area = scene.onScreen({300, 500}, {200, 60});

    // The lowest 32-bit int has eleven characters, the longest an int can print. The box is about
    // 133 x 40 pixels, so a wrapped number would show as ink taller than one line.
    label.text = "-2147483648";
    const UiBox longInk = inkBox(drawn(), area);
    EXPECT_LE(longInk.size().y, area.size().y) << "not one line";
    label.text = "42";
    const UiBox shortInk = inkBox(drawn(), area);
    // Checks that the size is worked out anew for each text: the short number must not keep the
    // reduced size of the long one.
    EXPECT_GT(shortInk.size().y, longInk.size().y * 1.5f) << "a short number was shrunk";
}

TEST_F(FrontendRender, AScrollViewClipsItsContent) {
    SceneObject& viewport = scene.widget("viewport", {1500, 600}, {300, 150});
    auto& view = viewport.add<ScrollView>();
    // The content reaches 50 units beyond the viewport on every side: x 1450 to 1850 against 1500
    // to 1800, and y 550 to 800 against 600 to 750.
    SceneObject& content = scene.widget("content", {1450, 550}, {400, 250}, &viewport);
    content.add<Image>().color = Color{1, 0, 1, 1};
    (void)view;
    const FrameCapture frame = drawn();
    EXPECT_TRUE(near(scene.pixelAt(frame, {1650, 675}), bytes({1, 0, 1, 1})));
    // This point and the next lie on the content but outside the viewport, to its left and above
    // it, so the background shows only if clipping works.
    EXPECT_TRUE(near(scene.pixelAt(frame, {1470, 675}), bytes(Background)));
    EXPECT_TRUE(near(scene.pixelAt(frame, {1650, 780}), bytes(Background)));
}

TEST_F(FrontendRender, TheBusySpinnerShowsWhileTheDeviceIsBusy) {
    ScriptedDevice device("test.app", "Test");
    scene.engine.services().device = &device;
    // The centre is (640, 360) and the radius 43.2 pixels, so the spoke is probed about 30 pixels
    // above the centre, near (640, 330).
    const glm::vec2 centre = glm::vec2(Screen) * 0.5f;
    const float radius = static_cast<float>(Screen.y) * 0.06f;
    // At real time 0 the lead spoke points straight up; between spokes the dark plate shows.
    const glm::vec2 spoke = centre + glm::vec2(0, -0.7f * radius);
    // With y downwards, -90 degrees points straight up, so -75 is 15 degrees clockwise from the
    // lead spoke, which puts the plate's probe near (648, 331).
    const float between = -75.0f * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 plate =
        centre + 0.7f * radius * glm::vec2(std::cos(between), std::sin(between));
    const auto at = [](const FrameCapture& f, glm::vec2 p) { return f.pixel(int(p.x), int(p.y)); };

    // Taken before the device is busy, to show that the white seen later comes from the spinner.
    FrameCapture idle = drawn();
    EXPECT_TRUE(near(at(idle, spoke), bytes(Background)));

    device.startBusyIndicator(BusyStyle::LargeInverted);
    const FrameCapture busy = drawn();
    EXPECT_TRUE(near(at(busy, spoke), {255, 255, 255, 255})) << test::showPixel(at(busy, spoke));
    EXPECT_TRUE(near(at(busy, plate), bytes(over({0, 0, 0, 0.6f}, Background))))
        << test::showPixel(at(busy, plate));
    // The scene outlives this local device, so the pointer is cleared before the device goes out
    // of scope.
    scene.engine.services().device = nullptr;
}

TEST_F(FrontendRender, AScreenshotIsThePngOfTheFrameNotYetPresented) {
    swatch("plain", {50, 50}, Color{0, 1, 0, 1});
    // Drawn without presenting, because the screenshot is read from the frame that is still
    // pending.
    frontend->draw(scene.engine);
    const std::filesystem::path file = folder / "shot.png";
    ASSERT_TRUE(frontend->saveScreenshot(file));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // This format puts the bytes in the order red, green, blue, alpha on any machine, whatever
    // layout the PNG loader chose, so they can be indexed directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(glm::ivec2(rgba->w, rgba->h), Screen);
    // A box of size zero gives a single point: reference (150, 150) becomes about (100, 620) from
    // the top left.
    const glm::vec2 p = scene.onScreen({150, 150}, {0, 0}).min;
    // Rows are stepped by the pitch, which can be larger than the width times four bytes.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                      static_cast<std::ptrdiff_t>(p.y) * rgba->pitch;
    const std::uint8_t* px = row + static_cast<std::ptrdiff_t>(p.x) * 4;
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, {0, 255, 0, 255}));
    // Checked separately because near() ignores alpha.
    EXPECT_EQ(px[3], 255);
    SDL_FreeSurface(rgba);

    frontend->present();
    // Once the frame is presented there is nothing left to capture, so saving reports failure and
    // creates no file.
    EXPECT_FALSE(frontend->captureFrame().has_value());
    EXPECT_FALSE(frontend->saveScreenshot(folder / "after_present.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "after_present.png"));
}

// The host stops running frames while the window is away; the front end tells it so from
// the window's own events, in the order they arrive.
TEST_F(FrontendRender, TheWindowKnowsWhileItIsInTheBackground) {
    const auto push = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    // The first poll drains the events left from opening the window, so the states below come from
    // the pushed events alone.
    ASSERT_TRUE(frontend->pollEvents(scene.input, scene.ui));
    EXPECT_FALSE(frontend->inBackground());

    push(SDL_WINDOWEVENT_MINIMIZED);
    // A wait of zero returns at once and has to leave the event in the queue, since the next poll
    // must still see the window minimized.
    frontend->waitForEvents(std::chrono::milliseconds(0));
    EXPECT_TRUE(frontend->pollEvents(scene.input, scene.ui));
    EXPECT_TRUE(frontend->inBackground());

    // Both events are handled in one poll, so the state must follow their order: hidden first,
    // then restored, ends in the foreground.
    push(SDL_WINDOWEVENT_HIDDEN);
    push(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(frontend->pollEvents(scene.input, scene.ui));
    EXPECT_FALSE(frontend->inBackground()) << "the last event counts";
}

}  // namespace
}  // namespace mg
