#pragma once
#include <array>
#include <functional>
#include <string>

namespace mg {

class Button;
class Engine;
class SceneObject;
class Text;

// What the player can do while watching a mission again.
struct ReplayControlHandlers {
    std::function<void()> playPause;  // or, once the recording is over, play it again
    std::function<void(int)> speed;   // an index of ReplaySpeeds
    std::function<void()> switchCamera;
    std::function<void()> exit;
};

// The playback speeds the speed buttons offer, slowest first.
inline constexpr std::array<double, 3> ReplaySpeeds{0.5, 1.0, 2.0};

// The controls over a mission played back, a bar along the bottom: play/pause (play again
// once the recording is over), the three speeds, the time played under the playback's
// name, follow or free camera, exit. A canvas of its own, on top of the mission's, kept
// across scene loads, taking the touches of inputGroup.
struct ReplayControls {
    SceneObject* root = nullptr;
    Text* title = nullptr;
    Text* time = nullptr;
    Button* playPause = nullptr;
    std::array<Button*, ReplaySpeeds.size()> speeds{};
    Button* camera = nullptr;
};

struct ReplayState {
    bool playing = true;
    bool ended = false;
    int speed = 1;  // an index of ReplaySpeeds
    bool freeCamera = false;
    std::string time;  // played of the whole
};

ReplayControls buildReplayControls(Engine& engine, int inputGroup,
                                   const ReplayControlHandlers& handlers);

// Shows the state on the controls: the play/pause button says what a tap does, the
// speed in use stands out, the camera button names the view it switches to.
void showReplayState(ReplayControls& controls, const ReplayState& state);

}  // namespace mg
