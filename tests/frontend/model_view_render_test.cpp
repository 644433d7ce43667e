#include <gtest/gtest.h>

#include <string>

#include "frontend/frontend.hpp"
#include "frontend/render/frame_capture.hpp"
#include "offscreen_frontend.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/model_view.hpp"
#include "scene_fixture.hpp"

namespace mg {
namespace {

constexpr glm::ivec2 Screen{640, 360};
const Color Background{0.2f, 0.2f, 0.2f, 1.0f};

// Which channel clearly leads a pixel: 0 red, 1 green, 2 blue, -1 none by 40 or more.
int leading(glm::u8vec4 p) {
    for (int c = 0; c < 3; ++c) {
        const int others = std::max(int(p[(c + 1) % 3]), int(p[(c + 2) % 3]));
        if (int(p[c]) - others >= 40) return c;
    }
    return -1;
}

// A grey screen with a model view in the middle whose subject is a red box, and a blue
// panel after it in the canvas that covers the view's right part.
class ModelViewRender : public test::OffscreenSuite<Screen.x, Screen.y> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        if (!ready()) return;
        scene.widget("background", {0, 0}, {1920, 1080}).add<Image>().color = Background;
        SceneObject& preview = scene.widget("preview", {200, 200}, {600, 400});
        view = &preview.add<ModelView>();
        SceneObject& turntable = preview.createChild("turntable");
        turntable.add<RenderShape>().box(glm::vec3(0.0f), glm::vec3(0.6f), Color{1, 0, 0, 1});
        view->setSubject(&turntable);
        scene.widget("cover", {520, 200}, {280, 400}).add<Image>().color = Color{0, 0, 1, 1};
    }

    FrameCapture drawn() { return OffscreenSuite::drawn(scene.engine); }

    test::SceneFixture scene{Screen};
    ModelView* view = nullptr;
};

TEST_F(ModelViewRender, DrawsItsModelInItsRectangleUnderWhatComesAfterIt) {
    const FrameCapture frame = drawn();
    struct Probe {
        const char* what;
        glm::vec2 at;  // reference point
        int channel;
    };
    const Probe probes[] = {
        {"the model in the middle of the view", {450, 400}, 0},
        {"the panel after it, over the model", {560, 400}, 2},
        {"the view's corner: the background around the model", {215, 215}, -1},
        {"outside the view", {100, 100}, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const glm::u8vec4 seen = scene.pixelAt(frame, p.at);
        EXPECT_EQ(leading(seen), p.channel) << test::showPixel(seen);
    }

    view->object().setActive(false);
    const FrameCapture hidden = drawn();
    EXPECT_EQ(leading(scene.pixelAt(hidden, {450, 400})), -1);
}

}  // namespace
}  // namespace mg
