#pragma once
#include <string_view>

namespace mg {

class AudioClip;
class AudioSource;
class SceneObject;

// A panel's own speaker, on a child object named name.
AudioSource& panelSource(SceneObject& panel, const char* name);
// The clip of that sound through the engine's audio backend; null without one.
const AudioClip* panelClip(const SceneObject& panel, std::string_view sound);

}  // namespace mg
