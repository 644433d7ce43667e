/*
 * Links the panel's toggles and sliders to the kept device settings. Opening the panel copies the
 * settings into the controls; each handler copies one control back and saves.
 */
#include "content/widgets/device_choices.hpp"

#include <cstddef>
#include <string>

#include "platform/engine/service_set.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

void DeviceChoices::onEnable() {
    const DesktopSettings* kept = services().desktop;
    if (!kept) return;
    // Until the player chooses, the quality is the settings file's.
    const Settings* file = services().settings;
    // The kept choice wins, then the settings file, then "auto": with nothing kept and "low" in
    // the file, the low toggle lights.
    const std::string shown = !kept->quality.empty() ? kept->quality
                              : file                 ? file->quality
                                                     : std::string("auto");
    // Set without notifying, or opening the panel would run the handlers, with their clicks and
    // saves. Only the match is switched on; this loop turns no other toggle off.
    for (std::size_t i = 0; i < QualityNames.size(); ++i)
        if (quality[i] && shown == QualityNames[i]) quality[i]->setIsOnWithoutNotify(true);
    for (std::size_t i = 0; i < GyroAims.size(); ++i)
        if (gyroAim[i] && kept->gyroAim == GyroAims[i]) gyroAim[i]->setIsOnWithoutNotify(true);
    if (gyroSensitivity) gyroSensitivity->setValueWithoutNotify(kept->gyroSensitivity);
    if (vibration) vibration->setIsOnWithoutNotify(kept->vibration);
}

DesktopSettings* DeviceChoices::chosen(bool click) {
    if (click)
        if (AudioManager* audio = AudioManager::find(engine())) audio->ButtonClick();
    return services().desktop;
}

// A toggle going off is ignored, as the one going on carries the choice. The click sounds even
// when the choice is unchanged, because chosen runs before the comparison.
void DeviceChoices::_QualityToggle(const char* name, bool on) {
    DesktopSettings* kept = on ? chosen(true) : nullptr;
    if (!kept || kept->quality == name) return;
    kept->quality = name;
    kept->save();
}

void DeviceChoices::_GyroAimToggle(DesktopSettings::GyroAim aim, bool on) {
    DesktopSettings* kept = on ? chosen(true) : nullptr;
    if (!kept || kept->gyroAim == aim) return;
    kept->gyroAim = aim;
    kept->save();
}

// Makes no click, and saves on every change the slider reports.
void DeviceChoices::_GyroSensitivitySlider(float value) {
    DesktopSettings* kept = chosen(false);
    if (!kept) return;
    kept->gyroSensitivity = value;
    kept->save();
}

void DeviceChoices::_VibrationToggle(bool on) {
    DesktopSettings* kept = chosen(true);
    if (!kept) return;
    kept->vibration = on;
    kept->save();
}

}  // namespace mg
