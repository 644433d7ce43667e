#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/settings/desktop_settings.hpp"

namespace mg {

class Slider;
class Toggle;

// The graphics-and-controls panel's rows, the same in the main menu and in a mission: the
// graphics quality (automatic, low, medium, high), when turning the phone aims (off, while
// aiming, always) and by how much, and vibration. Each opening of the panel shows the kept
// choices; a choice is kept at once in the device's settings, and the game follows it from
// the next frame.
class DeviceChoices : public Component {
public:
    static constexpr std::array<const char*, 4> QualityNames{"auto", "low", "medium", "high"};
    static constexpr std::array<DesktopSettings::GyroAim, 3> GyroAims{
        DesktopSettings::GyroAim::Off, DesktopSettings::GyroAim::WhileAiming,
        DesktopSettings::GyroAim::Always};

    std::array<Toggle*, QualityNames.size()> quality{};  // in the order of QualityNames
    std::array<Toggle*, GyroAims.size()> gyroAim{};      // in the order of GyroAims
    Slider* gyroSensitivity = nullptr;
    Toggle* vibration = nullptr;

    void _QualityToggle(const char* name, bool on);
    void _GyroAimToggle(DesktopSettings::GyroAim aim, bool on);
    void _GyroSensitivitySlider(float value);
    void _VibrationToggle(bool on);

protected:
    void onEnable() override;

private:
    // The settings a choice changes, after the toggle's click; null in a bare scene.
    DesktopSettings* chosen(bool click);
};

}  // namespace mg
