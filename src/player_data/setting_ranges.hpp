#pragma once

namespace mg {

// The range of one float setting of the save record, as its slider offers it.
struct SettingRange {
    float min;
    float max;
    bool contains(float value) const { return value >= min && value <= max; }
};

// The sliders of the settings panels and the values the save record accepts.
namespace settingRanges {
inline constexpr SettingRange soundFxVolume{0.0f, 1.0f};
inline constexpr SettingRange backgroundVolume{0.0f, 1.0f};
inline constexpr SettingRange controlSensitivity{0.5f, 5.0f};
inline constexpr SettingRange sprintSpeed{5.0f, 12.0f};
}  // namespace settingRanges

}  // namespace mg
