#pragma once

namespace mg {

class Input;
class UiEventSystem;
class AudioBackend;
class Analytics;
class VideoAds;
class BannerAds;
class Device;
class Haptics;
struct Settings;
class DesktopSettings;
class StringCatalogue;
class ReplayViewing;

// The platform services that game code reaches through its component. The engine only
// carries the pointers, so it names the services without knowing them; the application
// fills these in before the first frame; tests fill in the scriptable ones.
struct Services {
    Input* input = nullptr;
    // Which fingers the widgets hold, so that the game's own touch controls leave them be.
    UiEventSystem* ui = nullptr;
    AudioBackend* audio = nullptr;
    Analytics* analytics = nullptr;
    VideoAds* videoAds = nullptr;
    BannerAds* bannerAds = nullptr;
    Device* device = nullptr;
    Haptics* haptics = nullptr;  // the phone's vibrator or a controller's rumble
    const Settings* settings = nullptr;
    // The window's and the frame rate's choices, kept between runs.
    DesktopSettings* desktop = nullptr;
    // The English of the game's texts and the language they are drawn in; without it every
    // text is drawn as the code wrote it.
    StringCatalogue* strings = nullptr;
    // Playing back the mission just played; none where nothing is recorded.
    ReplayViewing* replays = nullptr;
};

}  // namespace mg
