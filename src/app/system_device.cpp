/*
 * Picks the device implementation at compile time, so that callers need only the Device interface
 * and not the platform's class.
 */
#include "app/system_device.hpp"

#ifdef __ANDROID__
#include "frontend/android_device.hpp"
#endif
#include "platform/services/local_device.hpp"

namespace mg {

std::unique_ptr<Device> makeSystemDevice(std::string applicationId, std::string applicationName) {
#ifdef __ANDROID__
    // An empty report leaves the caller's identifier in place.
    if (std::string reported = AndroidDevice::packageName(); !reported.empty())
        applicationId = std::move(reported);
    return std::make_unique<AndroidDevice>(std::move(applicationId), std::move(applicationName));
#else
    return std::make_unique<LocalDevice>(std::move(applicationId), std::move(applicationName));
#endif
}

}  // namespace mg
