#pragma once
#include <string_view>

namespace mg {

class AudioManager;
class Engine;

// Puts a scene's audio manager in place: a root object "AudioManager" with its two speakers
// as children, "BackgroundMusic" (looping, started whenever it is enabled) and "OtherAudio",
// and every interface clip loaded from the engine's audio backend. musicClip names the
// scene's music (one of the names in presentation/sound_names.hpp); empty for silence.
// Without an audio backend the clips stay unset and the manager is silent.
AudioManager& addAudioManager(Engine& engine, std::string_view musicClip);

}  // namespace mg
