#pragma once
#include <string>

#include "platform/engine/color.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

class Image;
class SceneObject;

// The two widgets the house advert and the share sheet draw most, over the widget kit: both
// let touches through to what lies under them, so that only their buttons take touches.
namespace advert {

// A plain coloured rectangle.
Image& block(SceneObject& parent, std::string name, const Place& place, Color color);
Text& label(SceneObject& parent, std::string name, const Place& place, std::string text,
            float fontSize, Color color, Text::Alignment alignment = Text::Alignment::MiddleCenter);

}  // namespace advert
}  // namespace mg
