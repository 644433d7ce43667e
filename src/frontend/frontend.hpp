#pragma once
#include <GLES3/gl3.h>

#include <chrono>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "frontend/frontend_options.hpp"
#include "frontend/render_quality.hpp"

namespace mg {

class BusySpinner;
class CanvasTarget;
class Engine;
class DisplayInsets;
class EventTranslator;
class FontLibrary;
class FramePacer;
class FrameTimeCounter;
class FrameTimeStats;
class GlWindow;
class GyroSensor;
class Haptics;
class SdlHaptics;
class Input;
class InputField;
class PadConnection;
class PictureCache;
class ProgramCache;
class QuadBatch;
class TextRenderer;
class UiEventSystem;
class UiRenderer;
class WorldRenderer;
class RenderScaleGovernor;
struct CanvasArea;
struct FrameCapture;

// The window the game runs in: feeds the player's input to the game, draws the world seen
// by the scene's camera and every active canvas over it, with the busy spinner and the
// frame-time readout on top, paces the frames and saves screenshots. With the environment
// variable MG_FRAME_STATS set, it prints the run's frame-time statistics at finishRun. The main
// loop calls pollEvents, then runs the engine's frame (which calls draw), then present.
class Frontend {
public:
    // Opens the window with its GL context and the game's font; throws std::runtime_error
    // saying what is missing.
    explicit Frontend(const FrontendOptions& options);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Hands pending window events to the input and the UI. False once the window was closed
    // or the game asked the device to quit.
    bool pollEvents(Input& input, UiEventSystem& ui);
    // Whether the window lost what it showed (shown again, uncovered, resized) since the
    // last call: the next frame must be drawn even if nothing in the game changed.
    bool takeRedrawWanted() { return std::exchange(redrawWanted, false); }
    // The window is minimised or hidden, or the app is in the phone's background, as the
    // events polled so far tell; nothing it draws is seen.
    bool inBackground() const { return backgrounded; }
    // Sleeps until an event is pending or longest has passed.
    void waitForEvents(std::chrono::milliseconds longest);
    // Clears and draws the frame (every active canvas, the busy spinner); also applies the
    // device's and the game's pointer lock. Reads the services, so the engine is not const.
    void draw(Engine& engine);
    // Shows the frame, then sleeps to hold the frame-rate cap.
    void present();

    // The frame drawn since the last present, or nullopt when none is (the back buffer is
    // undefined after a swap).
    std::optional<FrameCapture> captureFrame() const;
    // The same frame as a PNG file; false if there is no such frame or it cannot be written.
    bool saveScreenshot(const std::filesystem::path& png);
    // After the run's last frame: prints the frame times when MG_FRAME_STATS asked for them.
    void finishRun();

    // F11 and Alt+Enter toggle it too.
    void setFullscreen(bool on);
    bool fullscreen() const;
    // The display's refresh rate; 0 when the system does not say.
    int displayRate() const;
    // 0: no cap. The low quality holds the rate at 30 whatever the cap asked for.
    void setFrameCap(int maxFps);
    // The phone's vibrator or a controller's rumble (see SdlHaptics).
    Haptics& haptics();
    // Reads the phone's gyroscope into the input while on (see GyroSensor).
    void setGyro(bool on);
    // A quality preset by its name (frontend/render_quality.hpp; another name is "auto"),
    // from the next frame; the frame cap asked for is held to the preset's.
    void setQuality(const std::string& name);
    // The fraction of the canvas's resolution the world is drawn at.
    float renderScale() const;

    glm::ivec2 drawableSize() const;
    // Where the game's landscape screen sits in the drawable (a band when the window is
    // taller than wide); the game sees only this part as its screen.
    CanvasArea canvasArea() const;

private:
    // Shows the keyboard while a field has focus, hides it when none has.
    void followFocus(const InputField* field);
    void applyPointerLock(bool locked);
    void drawFrameTime(glm::vec2 screen);
    // Draws the world into the canvas (framebuffer canvasTarget, of this size) at the
    // render scale; false when the scene shows no world.
    bool drawWorld(Engine& engine, GLuint canvasTarget, glm::ivec2 size);

    FrontendOptions options;
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<ProgramCache> programs;
    std::unique_ptr<QuadBatch> batch;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<BusySpinner> spinner;
    std::unique_ptr<EventTranslator> events;
    std::unique_ptr<GyroSensor> gyro;
    std::unique_ptr<DisplayInsets> hidden;  // the notch and the rounded corners
    glm::ivec2 insetsAskedFor{0};           // the screen the insets were last asked for
    int framesSinceInsets = 0;
    std::unique_ptr<SdlHaptics> vibration;
    std::unique_ptr<PadConnection> pads;
    std::unique_ptr<FramePacer> pacer;
    std::unique_ptr<FrameTimeCounter> frameTimes;
    std::unique_ptr<WorldRenderer> world;
    std::unique_ptr<CanvasTarget> letterbox;    // drawn into while the window is portrait
    std::unique_ptr<CanvasTarget> scaledWorld;  // the world below full resolution
    QualityPreset quality;
    std::unique_ptr<RenderScaleGovernor> governor;  // the automatic quality only
    std::unique_ptr<FrameTimeStats> frameStats;     // only when asked for
    int requestedCap = 0;                           // as setFrameCap was last asked
    double workStarted = 0.0;                       // seconds on the pacer's clock
    bool screenshotTaken = false;  // this frame's time includes writing a picture: not counted
    bool frameDrawn = false;       // the back buffer holds a frame not yet presented
    bool quitAsked = false;
    bool backgrounded = false;
    bool redrawWanted = false;
    bool pointerLocked = false;
    bool typing = false;
};

}  // namespace mg
