#pragma once
#include <SDL_joystick.h>

#include <vector>

#include "platform/input/pad.hpp"

namespace mg {

// A pad that the window library takes for one plugged in, for QA scripts: its buttons and
// axes reach the game through the same controller events, hot-plugging included, as a real
// pad's. The library reads the pad's state when it polls, so a press stays down until a poll
// has seen it, and a press again waits until a poll has seen the button go up.
class VirtualPad {
public:
    VirtualPad() = default;
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Throws std::runtime_error when the library has no room for it.
    void plug();
    void unplug();
    bool plugged() const { return joystick != nullptr; }
    void hold(PadButton button, bool down);
    void press(PadButton button);
    // A stick from -1 to 1, a trigger from 0 to 1.
    void setAxis(PadAxis axis, float value);
    // After each poll of the window's events: presses that have been seen go up again.
    void afterPoll();

private:
    void needPlugged() const;
    void detach() noexcept;

    SDL_Joystick* joystick = nullptr;
    static bool awaited(const std::vector<PadButton>& buttons, PadButton button);

    std::vector<PadButton> pressed;    // down until a poll has seen them
    std::vector<PadButton> releasing;  // let go, until a poll has seen them go up
    std::vector<PadButton> deferred;   // pressed again meanwhile
};

}  // namespace mg
