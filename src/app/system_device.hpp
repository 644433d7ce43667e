#pragma once
#include <memory>
#include <string>

namespace mg {

class Device;

// The device of the system the game runs on: the phone's own services on Android, the
// desktop's otherwise. On Android the application's identifier is the package name the
// system reports, whatever the settings say.
std::unique_ptr<Device> makeSystemDevice(std::string applicationId, std::string applicationName);

}  // namespace mg
