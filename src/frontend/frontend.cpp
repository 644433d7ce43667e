/*
 * Runs the player's side of the game each frame: it feeds window events to the input, draws the
 * frame and shows it. pollEvents runs first and ends by updating the screen size, the display
 * insets and the keyboard. draw then layers the world, the interface and the readouts, through an
 * offscreen canvas when the window's shape calls for black bars, and present swaps and sleeps.
 * Flags carry news between these steps: a quit request met while drawing is reported by the next
 * poll, and a frame can be captured only between draw and present. The quality preset links the
 * rest, since it sets the world's detail, its render scale and the limit on the frame cap.
 */
#include "frontend/frontend.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "frontend/camera_insets.hpp"
#include "frontend/canvas_area.hpp"
#include "frontend/display_insets.hpp"
#include "frontend/event_translator.hpp"
#include "frontend/frame_pacer.hpp"
#include "frontend/frame_time_counter.hpp"
#include "frontend/frame_time_stats.hpp"
#include "frontend/gl_window.hpp"
#include "frontend/gyro_sensor.hpp"
#include "frontend/pad_connection.hpp"
#include "frontend/render/busy_spinner.hpp"
#include "frontend/render/canvas_target.hpp"
#include "frontend/render/frame_capture.hpp"
#include "frontend/render/picture_cache.hpp"
#include "frontend/render/program_cache.hpp"
#include "frontend/render/quad_batch.hpp"
#include "frontend/render/ui_renderer.hpp"
#include "frontend/sdl_haptics.hpp"
#include "frontend/text/font_library.hpp"
#include "frontend/text/font_locator.hpp"
#include "frontend/text/text_renderer.hpp"
#include "frontend/world/world_renderer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/device.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {
namespace {

// The game's texts are Simplified Chinese; a collection font must open at that face.
constexpr const char* TextLanguage = "zh-cn";
constexpr float FrameTimeTextSize = 16.0f;  // pixels on a 720-pixel-high screen
constexpr const char* FrameStatsVariable = "MG_FRAME_STATS";
constexpr const char* NoChineseFont =
    "no installed font draws Chinese, and every text would show as empty boxes: install "
    "fonts-noto-cjk (or another Chinese font), or name its file as font_path in the settings";
// About 16.7 ms. The governor is given each frame's work time to hold against it, without the
// cap's sleep, so a capped frame does not pass for a slow one.
constexpr double FrameBudget = 1.0 / 60.0;  // seconds: the automatic quality's aim

// A steady clock never jumps when the system's time is set, so differences between two readings
// are true durations. Only such differences mean anything; the value itself counts from an
// arbitrary start.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A usable fontPath serves as both the regular and the bold face. An unusable one only earns a
// warning and falls through to the system's fonts, where a missing bold face is replaced by the
// regular file and index. Only the lack of a regular Chinese face throws.
std::unique_ptr<FontLibrary> openFonts(const std::string& fontPath) {
    if (!fontPath.empty() && !FontLocator::isFontFile(fontPath)) {
        std::cerr << "marrowgate: the font path " << fontPath
                  << " is not a font file; the system's font is used\n";
    } else if (!fontPath.empty()) {
        FontFace face = FontLocator::inFile(fontPath, TextLanguage);
        return std::make_unique<FontLibrary>(face, face);
    }
    const auto regular = FontLocator::find(TextLanguage, false);
    if (!regular) throw std::runtime_error(NoChineseFont);
    auto bold = FontLocator::find(TextLanguage, true);
    if (!bold) bold = FontFace{regular->file, regular->index, true};
    return std::make_unique<FontLibrary>(*regular, *bold);
}

}  // namespace

// Members are built in the order the header declares them, not the order of this list. The window
// must stay declared first: its GL context has to be current before programs, batch and the
// renderers are made, and it must outlive them on destruction. Likewise fonts precedes text, and
// batch, pictures and text precede ui, which holds references to them.
Frontend::Frontend(const FrontendOptions& opts)
    : options(opts),
      window(std::make_unique<GlWindow>("Marrowgate", glm::ivec2(opts.width, opts.height))),
      fonts(openFonts(opts.fontPath)),
      programs(std::make_unique<ProgramCache>(opts.programCacheDir)),
      batch(std::make_unique<QuadBatch>(*programs)),
      pictures(std::make_unique<PictureCache>(opts.assetsDir)),
      text(std::make_unique<TextRenderer>(*fonts)),
      ui(std::make_unique<UiRenderer>(*batch, *pictures, *text)),
      spinner(std::make_unique<BusySpinner>()),
      events(std::make_unique<EventTranslator>()),
      gyro(std::make_unique<GyroSensor>()),
      hidden(std::make_unique<DisplayInsets>(
          DisplayInsets::notchNamed(opts.notch).value_or(DisplayInsets::Notch::None))),
      vibration(std::make_unique<SdlHaptics>()),
      pads(std::make_unique<PadConnection>()),
      pacer(std::make_unique<FramePacer>(opts.maxFps)),
      frameTimes(std::make_unique<FrameTimeCounter>()),
      world(std::make_unique<WorldRenderer>(opts.assetsDir, *programs)),
      letterbox(std::make_unique<CanvasTarget>()),
      scaledWorld(std::make_unique<CanvasTarget>()),
      requestedCap(opts.maxFps) {
    // Needs world, pacer and requestedCap in place. The pacer was built with the cap as asked for;
    // this call lowers it to the preset's limit.
    setQuality(opts.quality);
    ui->setModelViewPainter(world.get());
    if (opts.fullscreen) window->setFullscreen(true);
    if (std::getenv(FrameStatsVariable)) frameStats = std::make_unique<FrameTimeStats>();
    // Without a start here, the first present would count all the time since the clock's own start
    // as work.
    workStarted = secondsNow();
    events->setScreen(drawableSize(), window->pixelsPerPoint());
    // The keyboard (on a phone, the on-screen one) shows only while a field has focus.
    SDL_StopTextInput();
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full definitions.
Frontend::~Frontend() = default;

void Frontend::finishRun() {
    if (frameStats)
        std::cout << frameStats->line() << " render-scale=" << renderScale() << std::endl;
    // A second call prints nothing, and frames presented later are no longer recorded.
    frameStats.reset();
}

void Frontend::setFullscreen(bool on) {
    if (on != window->fullscreen()) window->setFullscreen(on);
}

bool Frontend::fullscreen() const {
    return window->fullscreen();
}

int Frontend::displayRate() const {
    return window->displayRate();
}

void Frontend::setFrameCap(int maxFps) {
    // Kept before the preset limits it, so that leaving a slow preset restores the player's
    // choice: with 60 asked for, a preset limit of 30 gives 30, and a later one of 60 gives 60
    // again.
    requestedCap = maxFps;
    pacer->setCap(maxFps > 0 ? std::min(maxFps, quality.maxFps) : maxFps);
}

void Frontend::setQuality(const std::string& name) {
    // The fallback is looked up even when the name is known, so a preset called "auto" must exist.
    quality = qualityPreset(name).value_or(*qualityPreset("auto"));
    world->setDetail(quality.detail);
    // Dropped first, so that a fixed preset's own scale takes effect in renderScale. An adaptive
    // preset gets a new governor, whose starting scale depends on the drawable's pixel count,
    // 921600 for 1280 by 720.
    governor.reset();
    if (quality.adaptive) {
        const glm::vec2 screen(drawableSize());
        governor = std::make_unique<RenderScaleGovernor>(
            FrameBudget, RenderScaleGovernor::startFor(static_cast<double>(screen.x * screen.y)));
    }
    setFrameCap(requestedCap);
}

Haptics& Frontend::haptics() {
    return *vibration;
}

void Frontend::setGyro(bool on) {
    gyro->setOpen(on);
}

float Frontend::renderScale() const {
    return governor ? governor->scale() : quality.renderScale;
}

glm::ivec2 Frontend::drawableSize() const {
    return window->drawableSize();
}

CanvasArea Frontend::canvasArea() const {
    return CanvasArea::in(drawableSize());
}

bool Frontend::pollEvents(Input& input, UiEventSystem& uiEvents) {
    // quitAsked is set in draw, so the game's own quit request shows up here one poll later.
    bool open = !quitAsked;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (gyro->translate(event, input)) continue;
        // Shown again, uncovered or resized: what was drawn is gone.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_APP_DIDENTERFOREGROUND)
            redrawWanted = true;
        // Comes after the redraw check, so a window event marks the redraw whichever translator
        // takes it.
        if (pads->translate(event, input)) continue;
        switch (events->translate(event, input, uiEvents)) {
            case EventTranslator::Outcome::Quit:
                // The loop still empties the queue before the result is returned.
                open = false;
                break;
            case EventTranslator::Outcome::Resized:
                events->setScreen(drawableSize(), window->pixelsPerPoint());
                break;
            case EventTranslator::Outcome::Backgrounded:
                backgrounded = true;
                break;
            case EventTranslator::Outcome::Foregrounded:
                backgrounded = false;
                break;
            case EventTranslator::Outcome::ToggleFullscreen:
                window->setFullscreen(!window->fullscreen());
                break;
            case EventTranslator::Outcome::Handled:
                break;
        }
    }
    // Read after the loop, so a resize just handled already counts.
    const glm::ivec2 screen = canvasArea().size;
    input.setScreenSize(screen);
    // The system is asked again now and then: turning the phone round moves the notch.
    constexpr int FramesBetweenInsets = 30;
    // A changed size asks at once, and so does the first poll, as insetsAskedFor starts at zero.
    // With the size unchanged, every thirtieth call asks, about twice a second at 60 frames per
    // second.
    if (screen != insetsAskedFor || ++framesSinceInsets >= FramesBetweenInsets) {
        input.setScreenInsets(hidden->insets(glm::vec2(screen)));
        insetsAskedFor = screen;
        framesSinceInsets = 0;
    }

    followFocus(uiEvents.focusedField());
    return open;
}

void Frontend::waitForEvents(std::chrono::milliseconds longest) {
    // Leaves the event in the queue for pollEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Frontend::followFocus(const InputField* field) {
    // typing remembers whether text input is on, so SDL is called only when focus appears or goes,
    // not on each poll.
    if ((field != nullptr) == typing) return;
    typing = field != nullptr;
    if (!typing) {
        SDL_StopTextInput();
        return;
    }
    // Tells the system where the field is, so that the keyboard keeps it visible.
    const CanvasArea area = canvasArea();
    if (const auto placed = UiLayout::place(field->object(), glm::vec2(area.size))) {
        const glm::vec2 perPoint = window->pixelsPerPoint();
        // SDL wants window coordinates, while the layout gives pixels within the canvas. A field
        // at 500 in a canvas offset by 100, with 2 pixels per point, lands at (500 + 100) / 2 =
        // 300.
        const glm::vec2 min = (placed->screen.min + glm::vec2(area.offset)) / perPoint,
                        size = placed->screen.size() / perPoint;
        SDL_Rect spot{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x),
                      static_cast<int>(size.y)};
        SDL_SetTextInputRect(&spot);
    }
    SDL_StartTextInput();
}

void Frontend::draw(Engine& engine) {
    const glm::ivec2 drawable = drawableSize();
    const CanvasArea area = CanvasArea::in(drawable);
    const glm::ivec2 size = area.size;
    // The window itself is cleared before the letterbox is bound, so the bars beside the canvas
    // are black.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const bool letterboxed = area.letterboxed(drawable);
    if (letterboxed) letterbox->bind(size);
    const bool worldDrawn = drawWorld(engine, letterboxed ? letterbox->id() : 0, size);
    // From here to the flush, the order of calls is the order of layers: markers and camera insets
    // over the world, then the interface, the simulated notch, the spinner and the frame-time
    // readout.
    batch->begin(size);
    if (worldDrawn) world->drawMarkers(*batch, glm::vec2(size));
    if (worldDrawn)
        CameraInsets::draw(CameraInsets::plan(engine, glm::vec2(size)), *batch, glm::vec2(size));
    ui->draw(engine, glm::vec2(size));
    hidden->drawSimulated(*batch, glm::vec2(size));

    const Services& services = engine.services();
    bool lock = services.input && services.input->pointerLocked();
    if (const Device* device = services.device) {
        const BusyIndicator& busy = device->busyIndicator();
        if (busy.spinning)
            spinner->draw(*batch, glm::vec2(size), busy.style, engine.clock().realTime());
        // Once set it stays set, even if the device later stops asking.
        quitAsked = quitAsked || device->quitRequested();
        lock = lock || device->pointerLocked();
    }
    applyPointerLock(lock);
    if (services.device)
        if (const auto copied = services.device->takeClipboardText())
            SDL_SetClipboardText(copied->c_str());
    if (options.showFps) drawFrameTime(glm::vec2(size));
    // Must precede the copy to the window, or quads still waiting in the batch would be missing
    // from it.
    batch->flush();
    text->endFrame();
    pictures->endFrame();
    if (letterboxed) letterbox->copyToWindow(area.offset, drawable);
    frameDrawn = true;
}

bool Frontend::drawWorld(Engine& engine, GLuint canvasTarget, glm::ivec2 size) {
    const float scale = renderScale();
    if (scale >= 1.0f) return world->draw(engine, size);
    // A 1280 by 720 canvas at scale 0.75 gives 960 by 540. The lower bound of 1 keeps a tiny
    // canvas from rounding to an empty target.
    const glm::ivec2 reduced =
        glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
    scaledWorld->bind(reduced);
    const bool drawn = world->draw(engine, reduced);
    if (drawn) {
        scaledWorld->stretchOnto(canvasTarget, size);
    } else {
        // The small target is still bound and holds nothing to show; without this, the interface
        // would be drawn into it instead of the canvas.
        glBindFramebuffer(GL_FRAMEBUFFER, canvasTarget);
    }
    return drawn;
}

void Frontend::drawFrameTime(glm::vec2 screen) {
    const std::string& label = frameTimes->label();
    if (label.empty()) return;
    // Sizes are given for a screen 720 high: at 1080 the scale is 1.5, so the text is 24 pixels
    // and the margin 9.
    const float scale = screen.y / 720.0f;
    const TextRun run{label, FrameTimeTextSize, Color{}, false};
    const glm::vec2 margin(6.0f * scale);
    TextRenderer::Placement where{{margin, screen}, scale, {0, 0}, false};
    const glm::vec2 extent = text->measure({&run, 1}, where);
    // Added before the text so that it lies behind it; the doubled margin leaves equal space on
    // both sides.
    batch->addRect({glm::vec2(0.0f), margin * 2.0f + extent}, theme::Scrim);
    text->draw(*batch, {&run, 1}, where, Color{});
}

void Frontend::applyPointerLock(bool locked) {
    if (locked == pointerLocked) return;
    pointerLocked = locked;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void Frontend::present() {
    window->swap();
    frameDrawn = false;
    // Taken after the swap but before the sleep, while interval spans both. A frame that works 5
    // ms under a cap of 60 reports about 5 ms to the governor and 16.7 ms to the readout.
    const double worked = secondsNow() - workStarted;
    const double interval = pacer->waitForNextFrame();
    // Restarted after the sleep, so the next frame's work covers its polling, game logic, drawing
    // and swap.
    workStarted = secondsNow();
    frameTimes->frameDone(interval);
    if (frameStats && !screenshotTaken) frameStats->add(worked, interval);
    if (governor) governor->frameDone(worked);
    screenshotTaken = false;
}

std::optional<FrameCapture> Frontend::captureFrame() const {
    if (!frameDrawn) return std::nullopt;
    // Covers the whole drawable, black bars included, not just the canvas.
    return FrameCapture::readBack(drawableSize());
}

bool Frontend::saveScreenshot(const std::filesystem::path& png) {
    const auto frame = captureFrame();
    if (!frame) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "screenshot %s: no frame drawn since the last present", png.c_str());
        return false;
    }
    // Set before the write and kept even if it fails, since the time is spent either way; present
    // then leaves this frame out of the statistics.
    screenshotTaken = true;
    return frame->savePng(png);
}

}  // namespace mg
