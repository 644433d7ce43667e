#pragma once

namespace mg {

class Engine;
class SceneObject;

// The mission's mini-map: a camera high above the player looking straight down, kept on
// the player by MiniCamera and drawn at the left edge under the health bar and the
// free-gadgets button, with a frame on the canvas around it.
void buildMiniMap(Engine& engine, SceneObject& canvas);

}  // namespace mg
