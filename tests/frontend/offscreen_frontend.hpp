#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include <glm/glm.hpp>

#include "frontend/frontend.hpp"
#include "frontend/render/frame_capture.hpp"

namespace mg::test {

// A front end in one window for a whole render suite, on SDL's offscreen driver unless the
// environment names another, with a fresh assets folder (and its "pictures" folder) at
// assets. Null, with the reason in whyNot, where no GL ES context can be made: the suite
// then skips.
std::unique_ptr<Frontend> openOffscreenFrontend(glm::ivec2 screen,
                                                const std::filesystem::path& assets,
                                                std::string& whyNot);

// A pixel as "r,g,b" for failure messages.
std::string showPixel(glm::u8vec4 pixel);

// A render suite on one offscreen front end of Width x Height pixels, opened for the whole
// suite with a fresh assets folder (holding the game's models when WithModels). A suite's
// SetUp calls this one first and stops when the test was skipped (no GL ES context here).
template <int Width, int Height, bool WithModels = false>
class OffscreenSuite : public ::testing::Test {
protected:
    static constexpr glm::ivec2 Screen{Width, Height};

    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() /
                 ("marrowgate_render_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        if (WithModels) {
            std::filesystem::create_directories(folder);
            std::filesystem::copy(std::filesystem::path(MG_SOURCE_DIR) / "assets" / "models",
                                  folder / "models", std::filesystem::copy_options::recursive);
        }
        frontend = openOffscreenFrontend(Screen, folder, skipReason);
    }
    static void TearDownTestSuite() {
        frontend.reset();
        std::filesystem::remove_all(folder);
    }
    void SetUp() override {
        if (!frontend) GTEST_SKIP() << "no GL ES context here: " << skipReason;
        ASSERT_EQ(frontend->drawableSize(), Screen);
    }
    bool ready() const { return !IsSkipped() && !HasFatalFailure(); }
    // Draws engine's frame and reads it back; empty, with a failure, when it cannot be read.
    static FrameCapture drawn(Engine& engine) {
        frontend->draw(engine);
        auto frame = frontend->captureFrame();
        EXPECT_TRUE(frame.has_value());
        return frame ? std::move(*frame) : FrameCapture{};
    }

    static inline std::unique_ptr<Frontend> frontend;
    static inline std::filesystem::path folder;
    static inline std::string skipReason;
};

}  // namespace mg::test
