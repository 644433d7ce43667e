#include "app/replay/replay_viewer.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/window_session.hpp"
#include "content/scenes/scenes.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/settings/settings.hpp"

namespace mg {

namespace {

// A stalled window frame never races through the recording: at most this many recorded
// frames run in one window frame, the rest of the time owed is forgiven.
constexpr int MostFramesAtOnce = 4;
constexpr double TickSeconds = 1.0 / TicksPerSecond;

double secondsOf(std::uint64_t ticks) {
    return static_cast<double>(ticks) / TicksPerSecond;
}

// "1:05", minutes and seconds.
std::string clockText(std::uint64_t ticks) {
    const auto seconds = static_cast<unsigned>(ticks / TicksPerSecond);
    char text[16];
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

ReplayViewer::ReplayViewer(const Replay& watched, const Shared& shared)
    : replay(watched),
      window(shared.window),
      device(shared.settings.applicationId, shared.settings.applicationName),
      banner(shared.settings.standInAds) {
    Prefs::bind(&store);
    // The house advert and the banner as the recorded play had them, so that the touches
    // that met them meet them again.
    if (shared.settings.standInAds) ads.presentOn(game);
    if (window && shared.houseBanner) banner.presentOn(game);
    if (window) device.presentSharesOn(game);
    device.presentNoticesOn(game);

    Services& services = game.services();
    services.input = &recorded;
    services.ui = &gameUi;
    services.audio = &audio;
    services.analytics = &analytics;
    services.videoAds = &ads;
    services.bannerAds = &banner;
    services.device = &device;
    services.settings = &shared.settings;
    services.desktop = &shared.desktop;
    services.strings = shared.strings;
    registerScenes(game);

    recorded.setScreenSize(replay.header.screen);
    beginReplay(replay.header, game, store, feed);
    if (replay.header.autoplay) referee.emplace();
    for (const ReplayFrame& frame : replay.frames) totalTicks += frame.ticks;

    ReplayControlHandlers handlers;
    handlers.playPause = [this] {
        if (next == replay.frames.size())
            restarting = true;
        else
            playing = !playing;
        showState();
    };
    handlers.speed = [this](int chosen) {
        speed = chosen;
        showState();
    };
    handlers.switchCamera = [this] {
        freeCamera->setOn(!freeCamera->on());
        showState();
    };
    handlers.exit = [this] { exiting = true; };
    controls = buildReplayControls(game, ControlsGroup, handlers);
    freeCamera.emplace(game);
    showState();
}

// The game played back goes before the services and the store it uses, and the running
// game's singletons come back last.
ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::step(double realSeconds) {
    controlsUi.update(live);
    if (live.takeBackPress()) exiting = true;
    if (live.keyPressed(Key::Space)) playing = !playing;
    if (playing) playDueFrames(realSeconds);
    freeCamera->update(live, controlsUi, realSeconds);
    showState();
    live.endFrame();
    draw();
}

void ReplayViewer::playDueFrames(double realSeconds) {
    owed += realSeconds * ReplaySpeeds[static_cast<std::size_t>(speed)];
    for (int played = 0; next < replay.frames.size(); ++played) {
        const ReplayFrame& frame = replay.frames[next];
        // A window frame as long as the recorded one plays it, whatever the rounding.
        if (owed + TickSeconds / 2 < secondsOf(frame.ticks)) return;
        if (played == MostFramesAtOnce) {
            owed = 0.0;
            return;
        }
        owed -= secondsOf(frame.ticks);
        playFrame(frame);
        ++next;
    }
    owed = 0.0;  // the end: the last frame stays on the screen
}

void ReplayViewer::playFrame(const ReplayFrame& frame) {
    feedBeforeFrame(frame, feed);
    gameUi.update(recorded);
    game.frame(secondsOf(frame.ticks));
    ads.deliverPending();
    banner.deliverPending();
    feedAfterFrame(frame, feed);
    recorded.endFrame();
    if (referee) referee->update(game);
    playedTicks += frame.ticks;
}

void ReplayViewer::showState() {
    showReplayState(controls, {.playing = playing,
                               .ended = next == replay.frames.size(),
                               .speed = speed,
                               .freeCamera = freeCamera->on(),
                               .time = clockText(playedTicks) + " / " + clockText(totalTicks)});
}

void ReplayViewer::draw() {
    if (!window) return;
    // The mission asks for the pointer to be held in the window; the player watching needs
    // it for the controls. The recorded input keeps the mission's wish for its next frame.
    const bool lockWanted = recorded.pointerLocked();
    recorded.setPointerLocked(false);
    window->draw(game);
    recorded.setPointerLocked(lockWanted);
}

}  // namespace mg
