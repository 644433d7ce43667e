#pragma once
#include "platform/ui/widget_factory.hpp"

namespace mg {

class Button;

// The "watch again" button of a mission's end screen (the results, the failure), in the
// band under the screen's card: it shows each time the screen opens, if the mission has a
// recording to play back, and starts the playback.
Button& watchAgainButton(SceneObject& screen);

}  // namespace mg
