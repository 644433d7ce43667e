#include "app/game_host.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "app/assets_directory.hpp"
#include "app/data_directory.hpp"
#include "app/data_folder_lock.hpp"
#include "app/frame_pacer.hpp"
#include "app/replay/observed_video_ads.hpp"
#include "app/replay/replay_viewer.hpp"
#include "app/system_device.hpp"
#include "content/scenes/scenes.hpp"
#include "flow/direct_start.hpp"
#include "mission/autoplay_referee.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/jsonl_analytics.hpp"
#include "platform/services/local_banner_ads.hpp"
#include "platform/services/local_video_ads.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/services/scripted_device.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "platform/settings/settings_loader.hpp"
#include "player_data/helper.hpp"
#include "player_data/language_choice.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/game_texts.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

// The layout's reference size: the screen a headless run pretends to have.
constexpr glm::ivec2 HeadlessScreen{1920, 1080};

// The linked GL programs, kept between runs in the cache; none are kept without one.
std::filesystem::path keptProgramsDirectory() {
    const auto cache = cacheDirectoryPath();
    std::error_code error;
    if (!cache.empty()) createPrivateDirectories(cache, error);
    return cache.empty() || error ? std::filesystem::path{} : cache / "programs";
}

using SteadyClock = std::chrono::steady_clock;
constexpr double HeadlessFrame = 1.0 / 60.0;
// The longest sleep under a still screen: the loop still looks round now and then (a quit
// asked from elsewhere, a change of the settings file).
constexpr std::chrono::milliseconds StillWait{250};

// The real time since the last frame (a headless frame's for the first), for a game in a
// window.
double realFrameSeconds(int frame, SteadyClock::time_point& last) {
    const auto now = SteadyClock::now();
    const double seconds =
        frame > 0 ? std::chrono::duration<double>(now - last).count() : HeadlessFrame;
    last = now;
    return seconds;
}

// Headless, a run with the bot ends with its mission: the exit code once the referee has
// a result, after the summary. In a window the game goes on. While the player watches a
// mission again the running one waits, and so does its call.
std::optional<int> autoplayExitCode(AutoplayReferee& referee, Engine& engine, bool headless,
                                    bool watching) {
    if (watching) return std::nullopt;
    const auto result = referee.update(engine);
    if (result == AutoplayReferee::Result::Playing || !headless) return std::nullopt;
    std::cout << referee.summary() << "\n";
    return result == AutoplayReferee::Result::Won ? 0 : 3;
}

}  // namespace

GameHost::GameHost(const LaunchOptions& options, bool scripted)
    : launch(options), assets(findAssetsDirectory()) {
    const auto userSettings = launch.settingsFile;
    gameSettings =
        loadSettings(assets / "settings.toml", userSettings.empty() ? nullptr : &userSettings);
    Helper::hash = gameSettings.hash;  // the save record's pass phrase
    if (const auto config = configDirectoryPath(); !config.empty()) {
        desktopSettings = DesktopSettings::load(config / "desktop.toml");
        loadKeyBindings(config / "controls.toml");
    }
    // The window first: without a display the run ends here, before anything is touched.
    const bool windowed = !launch.headless && (!scripted || launch.windowed);
    const bool replaying = !launch.replayFile.empty();
    const auto dataPath = dataDirectoryPath(launch.dataDir);
    if (windowed)
        openWindow();
    else
        touchInput.setScreenSize(HeadlessScreen);
    openStore(dataPath, scripted, replaying);
    Prefs::bind(preferences.get());
    addGameTexts(strings);
    strings.setLanguage(LanguageChoice::startingLanguage());

    analyticsLog = std::make_unique<RecordingAnalytics>(analyticsFile.get());
    if (scripted || replaying) {
        auto recorded = std::make_unique<NullAudioBackend>();
        scriptedAudio = recorded.get();
        audio = std::move(recorded);
        auto scriptedDev = std::make_unique<ScriptedDevice>(gameSettings.applicationId,
                                                            gameSettings.applicationName);
        scriptDevice = scriptedDev.get();
        device = std::move(scriptedDev);
        auto ads = std::make_unique<ScriptedVideoAds>();
        scriptVideoAds = ads.get();
        // A replay shows the house advert as the recorded play did, so that the touches
        // that met it meet it again.
        if (windowed || (replaying && gameSettings.standInAds)) ads->presentOn(gameEngine);
        videoAds = std::move(ads);
    } else {
        if (windowed)
            audio = window->openAudio(assets);
        else
            audio = std::make_unique<NullAudioBackend>();
        device = makeSystemDevice(gameSettings.applicationId, gameSettings.applicationName);
        videoAds = std::make_unique<LocalVideoAds>(gameEngine, gameSettings.standInAds);
    }
    if (windowed) device->presentSharesOn(gameEngine);
    device->presentNoticesOn(gameEngine);
    bannerAds = std::make_unique<LocalBannerAds>(gameSettings.standInAds);
    if (windowed && gameSettings.houseBanner) bannerAds->presentOn(gameEngine);

    Services& services = gameEngine.services();
    services.input = &touchInput;
    services.ui = &uiEvents;
    services.audio = audio.get();
    services.analytics = analyticsLog.get();
    services.videoAds = videoAds.get();
    if (recorder) attachRecorder();
    services.replays = this;  // a replay records nothing, so it offers nothing to watch
    services.bannerAds = bannerAds.get();
    services.device = device.get();
    if (window && !scripted && !replaying) {
        services.haptics = &window->haptics();
    } else {
        countingHaptics = std::make_unique<CountingHaptics>();
        services.haptics = countingHaptics.get();
    }
    services.settings = &gameSettings;
    services.desktop = &desktopSettings;
    services.strings = &strings;
    gameEngine.random().seed(launch.seed.value_or(Random::entropySeed()));

    registerScenes(gameEngine);
}

void GameHost::openWindow() {
    FrontendOptions frontendOptions;
    frontendOptions.width = launch.width;
    frontendOptions.height = launch.height;
    frontendOptions.fontPath = gameSettings.fontPath;
    frontendOptions.assetsDir = assets;
    frontendOptions.programCacheDir = keptProgramsDirectory();
    frontendOptions.showFps = launch.showFps;
    frontendOptions.notch = launch.notch;
    frontendOptions.maxFps = launch.maxFps;
    frontendOptions.quality =
        desktopSettings.quality.empty() ? gameSettings.quality : desktopSettings.quality;
    appliedQuality = frontendOptions.quality;
    frontendOptions.fullscreen = desktopSettings.fullscreen;
    window = openWindowSession(frontendOptions);
    // A held frame (under a still screen) draws nothing.
    gameEngine.setDrawHook([this] {
        if (!holdingFrame) window->draw(gameEngine);
    });
}

void GameHost::loadKeyBindings(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    touchInput.setKeyBindings(KeyBindings::load(file, problems));
    // The player's own file: what it got wrong is said, and the game starts all the same.
    for (const std::string& problem : problems) std::cerr << "marrowgate: " << problem << "\n";
}

void GameHost::attachRecorder() {
    observedAds = std::make_unique<ObservedVideoAds>(
        *videoAds,
        ObservedVideoAds::Listener{[this](bool ready) { recorder->advertReady(ready); },
                                   [this](ShowResult result) { recorder->advertResult(result); }});
    gameEngine.services().videoAds = observedAds.get();
    touchInput.setEventTap([this](const InputEvent& event) { recorder->input(event); });
}

void GameHost::recordMissions() {
    if (recorder || dataFolder.empty()) return;
    recorder.emplace(
        MissionRecorder::intoFolder(dataFolder / "replays", gameSettings.keepCutOffRecordings));
    attachRecorder();
}

void GameHost::openStore(const std::filesystem::path& dataPath, bool scripted, bool replaying) {
    if (replaying) {
        // A replay plays on the recording's copy of the store and writes nothing to disk.
        preferences = std::make_unique<MemoryPreferenceStore>();
    } else {
        const auto dataDir = prepareDataDirectory(dataPath);
        dataFolder = dataDir;
        folderLock = std::make_unique<DataFolderLock>(dataDir);
        auto store = std::make_unique<SqlitePreferenceStore>(dataDir / "prefs.sqlite3");
        // QA: a store whose disk is full, to see what the player is told.
        if (const char* full = std::getenv("MARROWGATE_STORE_FULL");
            full && std::string(full) == "1")
            store->refuseWrites();
        sqliteStore = store.get();
        preferences = std::move(store);
        analyticsFile = std::make_unique<JsonlAnalytics>(dataDir / "analytics.jsonl");
        if (!launch.recordFile.empty())
            recorder.emplace(MissionRecorder::intoFile(launch.recordFile));
        else if (!scripted && launch.recordMissions)
            recorder.emplace(MissionRecorder::intoFolder(dataDir / "replays",
                                                         gameSettings.keepCutOffRecordings));
    }
}

GameHost::~GameHost() {
    finish();
}

MissionRecorder::Game GameHost::recordedGame() {
    return {gameEngine,      *preferences, touchInput.screenSize(),       touchInput.screenInsets(),
            launch.autoplay, *videoAds,    gameSettings.rewardedPlacement};
}

void GameHost::finish() {
    if (!preferences) return;
    viewer.reset();
    if (recorder) recorder->finish(recordedGame());
    if (window) window->finishRun();
    Prefs::bind(nullptr);
    preferences.reset();
}

void GameHost::start() {
    std::string first = launch.scene.empty() ? scenes::boot : launch.scene;
    // A named scene wins over the level: level 3 alone opens the game scene, while level 3 with a
    // scene opens that scene and still stores 3 as the current level.
    if (launch.level > 0 && launch.scene.empty()) first = scenes::game;
    if (!gameEngine.hasScene(first)) throw std::runtime_error("no scene named \"" + first + "\"");
    if (first != scenes::boot) prepareStoreForDirectStart();
    // Written after the store is prepared for a direct start, so the preparation cannot replace
    // the level asked for.
    if (launch.level > 0) preferences->setInt(keys::currentLevel, launch.level);
    gameEngine.loadScene(first);
}

void GameHost::step(double realSeconds) {
    stepAndCapture(realSeconds, {});
}

Engine& GameHost::engine() {
    return viewer ? viewer->engine() : gameEngine;
}

Input& GameHost::input() {
    return viewer ? viewer->input() : touchInput;
}

UiEventSystem& GameHost::ui() {
    return viewer ? viewer->ui() : uiEvents;
}

bool GameHost::canWatchMission() const {
    return recorder && !recorder->bytes().empty();
}

void GameHost::watchMission() {
    viewerWanted = true;
}

void GameHost::openViewer() {
    viewerWanted = false;
    if (!canWatchMission()) return;
    try {
        watched = readReplay(recorder->bytes());
    } catch (const ReplayFormatError&) {
        return;  // nothing to watch, and the screen stays as it was
    }
    if (watched->frames.empty()) return;
    audio->pauseAll();
    startViewer();
}

void GameHost::startViewer() {
    viewer = std::make_unique<ReplayViewer>(
        *watched, ReplayViewer::Shared{gameSettings, desktopSettings, window.get(),
                                       window && gameSettings.houseBanner, &strings});
}

void GameHost::closeViewer() {
    const bool again = viewer->restartWanted();
    viewer.reset();  // before a new one, which sets the running game's singletons aside again
    if (again) {
        startViewer();
        return;
    }
    audio->resumeAll();
}

bool GameHost::stepViewer(double realSeconds, const std::filesystem::path& png) {
    if (window) {
        if (!window->pollEvents(viewer->input(), viewer->ui())) windowClosed = true;
        followDesktopSettings();
    }
    viewer->step(realSeconds);
    bool captured = false;
    if (window) {
        if (!png.empty()) captured = window->saveScreenshot(png);
        window->present();
    }
    if (viewer->exitWanted() || viewer->restartWanted()) closeViewer();
    return captured;
}

bool GameHost::stepAndCapture(double realSeconds, const std::filesystem::path& png) {
    // Asked for during the last frame or between two (a QA script's tap).
    if (viewerWanted) openViewer();
    if (viewer) return stepViewer(realSeconds, png);
    // A replay's input is the recording's: the window's own goes nowhere.
    Input ignoredInput;
    if (window) {
        if (!window->pollEvents(launch.replayFile.empty() ? touchInput : ignoredInput, uiEvents))
            windowClosed = true;
        followDesktopSettings();
    }
    // Frames are whole ticks, so that a recording holds each one's length exactly.
    const auto ticks = static_cast<std::uint32_t>(
        std::llround(std::clamp(realSeconds, 0.0, 1.0) * TicksPerSecond));
    if (recorder)
        recorder->beforeFrame(recordedGame(), ticks, [this] { return device->networkReachable(); });
    uiEvents.update(touchInput);
    const bool woken = std::exchange(screenWoken, false) || (window && window->takeRedrawWanted());
    // In the background nothing drawn is seen (the main loop does not even step there; a
    // script's frames do).
    holdingFrame = window && png.empty() &&
                   (window->inBackground() ||
                    (stillScreenShown() && touchInput.eventsThisFrame() == 0 && !woken));
    gameEngine.frame(static_cast<double>(ticks) / TicksPerSecond);
    videoAds->deliverPending();
    bannerAds->deliverPending();
    if (recorder) recorder->afterFrame(recordedGame());
    bool captured = false;
    if (window) {
        // The back buffer holds the frame only until it is presented.
        if (!png.empty()) captured = window->saveScreenshot(png);
        if (!holdingFrame) {
            window->present();
            ++shownFrames;
            stillFrameShown = device->stillScreenShown();
        }
    }
    touchInput.endFrame();
    return captured;
}

void GameHost::followDesktopSettings() {
    if (window->fullscreen() != desktopSettings.fullscreen) {
        desktopSettings.fullscreen = window->fullscreen();
        desktopSettings.save();
    }
    window->setGyro(desktopSettings.gyroAim != DesktopSettings::GyroAim::Off);
    if (!desktopSettings.quality.empty() && desktopSettings.quality != appliedQuality) {
        appliedQuality = desktopSettings.quality;
        window->setQuality(appliedQuality);
    }
    // A run that lifted the cap (the benchmarks') keeps it lifted.
    if (launch.maxFps == 0 || desktopSettings.frameCap == appliedFrameCap) return;
    appliedFrameCap = desktopSettings.frameCap;
    constexpr int UnknownDisplayRate = 60;
    const int displayRate = window->displayRate() > 0 ? window->displayRate() : UnknownDisplayRate;
    const int cap = appliedFrameCap == DesktopSettings::DisplayRate ? displayRate : appliedFrameCap;
    window->setFrameCap(cap);
    pacer.setRate(cap);  // frames count in the cap's own
}

void GameHost::waitInBackground() {
    constexpr std::chrono::milliseconds EventWait{250};
    audio->pauseAll();
    preferences->flush();
    while (window->inBackground() && !quitRequested()) {
        window->waitForEvents(EventWait);
        if (!window->pollEvents(input(), ui())) windowClosed = true;
    }
    if (!viewer) audio->resumeAll();  // a mission played back is silent, its game waiting
}

bool GameHost::stillScreenShown() const {
    // A mission played back moves on by itself.
    return !viewer && stillFrameShown && device->stillScreenShown() &&
           !device->busyIndicator().spinning;
}

bool GameHost::quitRequested() const {
    return windowClosed || device->quitRequested();
}

bool GameHost::waitForSomethingToShow(std::chrono::steady_clock::time_point& last) {
    if (!window) return true;
    if (window->inBackground()) {
        waitInBackground();
        if (quitRequested()) return false;
        last = SteadyClock::now();  // the time away is not game time
    }
    if (stillScreenShown()) {
        // Nothing to draw until the player does something: sleep until then.
        window->waitForEvents(StillWait);
        last = SteadyClock::now();
    }
    return true;
}

int GameHost::play() {
    start();
    auto last = SteadyClock::now();
    if (!launch.screenshotFile.empty() && (!window || launch.frames <= 0)) {
        std::cerr << "marrowgate: --screenshot needs a window and --frames\n";
        return 2;
    }
    bool captured = false;
    // With --autoplay the bot plays the mission; headless, the run ends with its result.
    std::optional<AutoplayReferee> referee;
    if (launch.autoplay) referee.emplace();
    for (int frame = 0; !quitRequested(); ++frame) {
        if (!waitForSomethingToShow(last)) break;
        const double seconds = window ? pacer.next(realFrameSeconds(frame, last)) : HeadlessFrame;
        const bool finalFrame = launch.frames > 0 && frame + 1 == launch.frames;
        captured =
            stepAndCapture(seconds, finalFrame ? launch.screenshotFile : std::filesystem::path{});
        if (referee) {
            if (const auto exitCode =
                    autoplayExitCode(*referee, gameEngine, !window, viewer != nullptr))
                return *exitCode;
        }
        if (finalFrame) break;
    }
    if (!launch.screenshotFile.empty() && !captured) {
        std::cerr << "marrowgate: cannot write " << launch.screenshotFile.string() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace mg
