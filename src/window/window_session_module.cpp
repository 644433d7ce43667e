/*
 * Puts the front end and the audio backend behind the WindowSession interface and exports one
 * function that opens such a session. Window calls pass straight to frontend; openAudio builds a
 * new mixer backend on each call and gives it to the caller.
 */
#include "app/window_session.hpp"
#include "frontend/frontend.hpp"
#include "platform/audio/sdl_mixer_backend.hpp"
#include "window/video_system.hpp"

namespace mg {

namespace {

// The front end on the video system it needs, started first and stopped last.
class FrontendSession final : public WindowSession {
public:
    explicit FrontendSession(const FrontendOptions& options) : frontend(options) {}

    bool pollEvents(Input& input, UiEventSystem& ui) override {
        return frontend.pollEvents(input, ui);
    }
    bool inBackground() const override { return frontend.inBackground(); }
    void waitForEvents(std::chrono::milliseconds longest) override {
        frontend.waitForEvents(longest);
    }
    void draw(Engine& engine) override { frontend.draw(engine); }
    void present() override { frontend.present(); }
    bool saveScreenshot(const std::filesystem::path& png) override {
        return frontend.saveScreenshot(png);
    }
    void finishRun() override { frontend.finishRun(); }
    std::unique_ptr<AudioBackend> openAudio(const std::filesystem::path& assets) override {
        return std::make_unique<SdlMixerBackend>(assets);
    }

private:
    // Members are constructed in this order and destroyed in reverse, so video must stay above
    // frontend.
    VideoSystem video;
    Frontend frontend;
};

}  // namespace

}  // namespace mg

// C linkage keeps the exported name unmangled. The session comes from new and no pointer to it is
// kept here.
extern "C" mg::WindowSession* mg_open_window_session(const mg::FrontendOptions& options) {
    return new mg::FrontendSession(options);
}
