#pragma once

namespace mg {

// SDL's video system, started ahead of the window and held for as long as it lives, so
// that a missing display is found before anything opens. Without one SDL falls back to its
// offscreen driver and the game would play on unseen until killed; this throws instead. A
// driver asked for by name in SDL_VIDEODRIVER (offscreen, in tests) is taken as meant.
class VideoSystem {
public:
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

}  // namespace mg
