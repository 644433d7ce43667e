#pragma once
#include <SDL_events.h>
#include <SDL_sensor.h>
#include <SDL_video.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace mg {

class Input;

// The phone's gyroscope, opened while the player aims with it and the system has one (a
// running gyroscope costs battery), and its reports turned into how far the phone turned as the
// player holds it (landscape, either way up): degrees to the right and upwards, handed to the
// game's input like any other input, so that a mission's recording keeps them.
class GyroSensor {
public:
    // A report more than this after the last one counts as this long: after a pause in
    // the reports the rate measured now says little about the time between.
    static constexpr double LongestInterval = 0.05;

    GyroSensor() = default;
    ~GyroSensor();
    GyroSensor(const GyroSensor&) = delete;
    GyroSensor& operator=(const GyroSensor&) = delete;

    // Opens the first gyroscope the system has, or closes it.
    void setOpen(bool open);
    bool present() const { return sensor != nullptr; }
    // Hands a gyroscope's report to the input; false for any other event.
    bool translate(const SDL_Event& event, Input& input);

    // The turn of a report: rates in radians a second about the device's own axes (x to
    // its right, y to its top, z out of the screen, counter-clockwise positive, as the
    // system reports them), held for seconds, seen from a display in this orientation.
    static glm::vec2 turnOf(const std::array<float, 3>& rates, double seconds,
                            SDL_DisplayOrientation orientation);

private:
    bool wanted = false;
    bool initialised = false;
    SDL_Sensor* sensor = nullptr;
    SDL_SensorID id = -1;
    std::uint64_t lastMicroseconds = 0;
};

}  // namespace mg
