#include "frontend/gyro_sensor.hpp"

#include <SDL.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "platform/input/input.hpp"

namespace mg {

void GyroSensor::setOpen(bool open) {
    if (open == wanted) return;
    wanted = open;
    if (!open) {
        if (sensor) {
            SDL_SensorClose(sensor);
            sensor = nullptr;
        }
        if (initialised) SDL_QuitSubSystem(SDL_INIT_SENSOR);
        initialised = false;
        return;
    }
    lastMicroseconds = 0;
    initialised = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (!initialised) return;
    for (int i = 0; i < SDL_NumSensors() && !sensor; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) sensor = SDL_SensorOpen(i);
    if (sensor) id = SDL_SensorGetInstanceID(sensor);
}

GyroSensor::~GyroSensor() {
    setOpen(false);
}

glm::vec2 GyroSensor::turnOf(const std::array<float, 3>& rates, double seconds,
                             SDL_DisplayOrientation orientation) {
    // In landscape the screen's right is the device's bottom (its right edge up) or its top
    // (its left edge up). Turning right is clockwise about the screen's up axis, looking up
    // counter-clockwise about its right axis.
    const glm::vec2 device(rates[0], rates[1]);
    glm::vec2 screen;  // rates about the screen's right and up axes
    switch (orientation) {
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            screen = {device.y, -device.x};
            break;
        case SDL_ORIENTATION_PORTRAIT:
            screen = device;
            break;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            screen = -device;
            break;
        default:  // landscape, and what the system cannot tell: the game's usual hold
            screen = {-device.y, device.x};
            break;
    }
    const float degrees = glm::degrees(static_cast<float>(seconds));
    return glm::vec2(-screen.y, screen.x) * degrees;
}

bool GyroSensor::translate(const SDL_Event& event, Input& input) {
    if (event.type != SDL_SENSORUPDATE) return false;
    if (!sensor || event.sensor.which != id) return true;
    const std::uint64_t now = event.sensor.timestamp_us != 0
                                  ? event.sensor.timestamp_us
                                  : std::uint64_t{event.sensor.timestamp} * 1000u;
    const std::uint64_t last = std::exchange(lastMicroseconds, now);
    if (last == 0 || now <= last) return true;  // the first report only starts the clock
    const double seconds = std::min(LongestInterval, static_cast<double>(now - last) * 1e-6);
    const glm::vec2 turn =
        turnOf({event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]}, seconds,
               SDL_GetDisplayOrientation(0));
    if (turn != glm::vec2(0.0f)) input.turnDevice(turn);
    return true;
}

}  // namespace mg
