#pragma once

namespace mg {

class Engine;

// The notice that progress is not being saved, on a canvas of its own above every screen,
// in the mission panels' look; created once a run and kept across scenes.
void addSaveFailureNotice(Engine& engine);

}  // namespace mg
