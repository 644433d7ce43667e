#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/frontend_options.hpp"
#include "platform/input/pad.hpp"

namespace mg {

class AudioBackend;
class Engine;
class Haptics;
class Input;
class UiEventSystem;

// The keys a QA script can press through the window's own event queue.
enum class WindowKey { Escape, Up, Down, Left, Right, Tab, Enter, F11, AltEnter };

// What a window brings to a run: the video system, the front end that draws and reads the
// window, and the sound device. It lives in a module of its own, loaded with the libraries
// of SDL, its fonts and pictures and the GL driver only when a window opens: a headless run
// never loads them.
class WindowSession {
public:
    virtual ~WindowSession() = default;

    // As the front end's: false once the window was closed.
    virtual bool pollEvents(Input& input, UiEventSystem& ui) = 0;
    virtual bool inBackground() const = 0;
    // As the front end's: the window lost what it showed since the last call.
    virtual bool takeRedrawWanted() = 0;
    virtual void waitForEvents(std::chrono::milliseconds longest) = 0;
    virtual void draw(Engine& engine) = 0;
    virtual void present() = 0;
    virtual bool saveScreenshot(const std::filesystem::path& png) = 0;
    // The window fills the screen (F11 and Alt+Enter toggle it as well).
    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    // The display's refresh rate; 0 when the system does not say.
    virtual int displayRate() const = 0;
    virtual void setFrameCap(int maxFps) = 0;  // 0: no cap
    // A quality preset by its name ("auto", "low", "medium", "high"), from the next frame.
    virtual void setQuality(const std::string& name) = 0;
    // The phone's vibrator or a controller's rumble, for as long as the session lives.
    virtual Haptics& haptics() = 0;
    // Reads the phone's gyroscope, where it has one, into the input while on.
    virtual void setGyro(bool on) = 0;
    // Queues the key's press and release as the keyboard would (QA scripts).
    virtual void pressKey(WindowKey key) = 0;
    // Queues what the system sends when the app goes to the background or comes back (QA
    // scripts).
    virtual void sendToBackground(bool away) = 0;
    // The same for a key that may be bound to a mission's action, by its name ("J", "Space").
    virtual void pressBindableKey(const std::string& name) = 0;
    // A pad the window library takes for a real one (QA scripts): plugged in or pulled
    // out, a button pressed once or held, a stick or trigger moved. Throws
    // std::runtime_error when none can be plugged in, or none is for the others.
    virtual void plugPad(bool in) = 0;
    virtual void pressPadButton(PadButton button) = 0;
    virtual void holdPadButton(PadButton button, bool down) = 0;
    virtual void movePadAxis(PadAxis axis, float value) = 0;
    // After the run's last frame: prints what the run was asked to measure.
    virtual void finishRun() = 0;
    // The SDL_mixer device, its sounds read from assets/sounds.
    virtual std::unique_ptr<AudioBackend> openAudio(const std::filesystem::path& assets) = 0;
};

// The module's one entry point, by this name: a new session, or an exception that says why
// no window could open.
using OpenWindowSession = WindowSession* (*)(const FrontendOptions& options);
inline constexpr const char* OpenWindowSessionName = "mg_open_window_session";

// Loads the module (beside the binary, or in lib/marrowgate under its prefix) and opens a
// window. Throws std::runtime_error when the module cannot be loaded or the window opened.
std::unique_ptr<WindowSession> openWindowSession(const FrontendOptions& options);

}  // namespace mg
