#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

namespace mg {

class Input;

// The game pad, through the window library's game controller layer, which gives every
// known pad the same buttons in the same places. One pad plays at a time: the first one
// plugged in, and when it goes, another one still plugged in. Pads come and go while the
// game runs; each arrival and departure reaches the input as the pad connecting or going.
class PadConnection {
public:
    // Starts the controller layer; without it (no such device support) pads are ignored.
    PadConnection();
    ~PadConnection();
    PadConnection(const PadConnection&) = delete;
    PadConnection& operator=(const PadConnection&) = delete;

    // Hands a controller event on to the input; false for any other event.
    bool translate(const SDL_Event& event, Input& input);
    bool connected() const { return pad != nullptr; }

private:
    void open(int deviceIndex, Input& input);
    void close(Input& input);

    bool started = false;
    SDL_GameController* pad = nullptr;
    SDL_JoystickID padId = -1;
};

}  // namespace mg
