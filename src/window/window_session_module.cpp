/*
 * Implements the window session that the application drives. Most calls pass straight to the front
 * end, while simulated keys and background changes go onto SDL's event queue and take effect when
 * events are next polled. Simulated controller input goes to the virtual pad instead, which gets
 * its turn after each poll.
 */
#include <SDL.h>

#include <cstdint>

#include "app/window_session.hpp"
#include "frontend/frontend.hpp"
#include "frontend/key_names.hpp"
#include "frontend/virtual_pad.hpp"
#include "platform/audio/sdl_mixer_backend.hpp"
#include "window/video_system.hpp"

namespace mg {

namespace {

// Queues a press and its release together, so both are waiting before the next poll. SDL_PushEvent
// copies the event, which is why one struct can be altered and pushed again.
void pushKey(SDL_Scancode code, std::uint16_t modifiers) {
    SDL_Event event{};
    event.key.keysym.scancode = code;
    // The key code is looked up from the scancode in the current layout, so handlers that read
    // either field see the same key.
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.keysym.mod = modifiers;
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushKey(WindowKey key) {
    switch (key) {
        case WindowKey::Escape:
            return pushKey(SDL_SCANCODE_ESCAPE, KMOD_NONE);
        case WindowKey::Up:
            return pushKey(SDL_SCANCODE_UP, KMOD_NONE);
        case WindowKey::Down:
            return pushKey(SDL_SCANCODE_DOWN, KMOD_NONE);
        case WindowKey::Left:
            return pushKey(SDL_SCANCODE_LEFT, KMOD_NONE);
        case WindowKey::Right:
            return pushKey(SDL_SCANCODE_RIGHT, KMOD_NONE);
        case WindowKey::Tab:
            return pushKey(SDL_SCANCODE_TAB, KMOD_NONE);
        case WindowKey::Enter:
            return pushKey(SDL_SCANCODE_RETURN, KMOD_NONE);
        case WindowKey::F11:
            return pushKey(SDL_SCANCODE_F11, KMOD_NONE);
        case WindowKey::AltEnter:
            // Alt is carried only in the event's modifiers: no Alt key event is queued, so a
            // handler has to read the modifier from the Return event itself.
            return pushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    }
}

// The front end on the video system it needs, started first and stopped last.
class FrontendSession final : public WindowSession {
public:
    explicit FrontendSession(const FrontendOptions& options) : frontend(options) {}

    bool pollEvents(Input& input, UiEventSystem& ui) override {
        // The result is held back so that the pad's step also runs on the poll that reports the
        // window closed.
        const bool open = frontend.pollEvents(input, ui);
        pad.afterPoll();
        return open;
    }
    bool inBackground() const override { return frontend.inBackground(); }
    bool takeRedrawWanted() override { return frontend.takeRedrawWanted(); }
    void waitForEvents(std::chrono::milliseconds longest) override {
        frontend.waitForEvents(longest);
    }
    void draw(Engine& engine) override { frontend.draw(engine); }
    void present() override { frontend.present(); }
    bool saveScreenshot(const std::filesystem::path& png) override {
        return frontend.saveScreenshot(png);
    }
    void setFullscreen(bool on) override { frontend.setFullscreen(on); }
    bool fullscreen() const override { return frontend.fullscreen(); }
    int displayRate() const override { return frontend.displayRate(); }
    void setFrameCap(int maxFps) override { frontend.setFrameCap(maxFps); }
    void setGyro(bool on) override { frontend.setGyro(on); }
    Haptics& haptics() override { return frontend.haptics(); }
    void setQuality(const std::string& name) override { frontend.setQuality(name); }
    void pressKey(WindowKey key) override { pushKey(key); }
    void sendToBackground(bool away) override {
        SDL_Event event{};
        // These are the events SDL sends on a phone when the app is about to leave the foreground
        // and once it has returned; the window itself is not touched.
        event.type = away ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
        SDL_PushEvent(&event);
    }
    void pressBindableKey(const std::string& name) override {
        pushKey(scancodeOfKey(name), KMOD_NONE);
    }
    void plugPad(bool in) override {
        if (in)
            pad.plug();
        else
            pad.unplug();
    }
    void pressPadButton(PadButton button) override { pad.press(button); }
    void holdPadButton(PadButton button, bool down) override { pad.hold(button, down); }
    void movePadAxis(PadAxis axis, float value) override { pad.setAxis(axis, value); }
    void finishRun() override { frontend.finishRun(); }
    std::unique_ptr<AudioBackend> openAudio(const std::filesystem::path& assets) override {
        return std::make_unique<SdlMixerBackend>(assets);
    }

private:
    // Members are built in this order and destroyed in reverse. If the video system throws, the
    // front end is never constructed.
    VideoSystem video;
    Frontend frontend;
    VirtualPad pad;  // after the front end, which starts the controller layer it needs
};

}  // namespace

}  // namespace mg

// C linkage keeps the name unmangled, so it can be looked up by this exact string. The caller owns
// the returned session, and exceptions from starting the video system or the front end pass
// through to it.
extern "C" mg::WindowSession* mg_open_window_session(const mg::FrontendOptions& options) {
    return new mg::FrontendSession(options);
}
