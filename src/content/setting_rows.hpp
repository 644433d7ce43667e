#pragma once
#include <string>

#include "content/slider_readout.hpp"
#include "player_data/setting_ranges.hpp"

namespace mg {

class SceneObject;
class Slider;
class Toggle;

// The rows of a settings card, the same in the mission and in the main menu: a sunk row
// with the setting's icon and caption on the left and its control to the right.
namespace settingRows {

// The slider, with its value shown beside it in the format given.
Slider& slider(SceneObject& panel, const std::string& name, float y, std::string picture,
               std::string caption, SettingRange range, SliderReadout::Format format);
// The automatic-fire check box.
Toggle& autoShoot(SceneObject& panel, float y);

}  // namespace settingRows
}  // namespace mg
