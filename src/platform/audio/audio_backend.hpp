#pragma once
#include <string_view>

#include "platform/audio/audio_clip.hpp"

namespace mg {

// The sound device as the game's audio sources see it. Each AudioSource opens one source
// here: its own clip plays on it (music, loops) and its one-shots play on free voices that
// overlap each other and the source's clip. A source's volume applies at once to
// everything it is playing, one-shots included, and stopping a source silences them too.
// Unknown source ids are ignored.
class AudioBackend {
public:
    using SourceId = int;
    static constexpr SourceId NoSource = -1;

    virtual ~AudioBackend() = default;

    // Never fails: a clip that cannot be loaded plays as silence. Loading the same name
    // again returns the same clip, valid for the backend's lifetime.
    virtual const AudioClip& loadClip(std::string_view name) = 0;

    // A new source at volume 1, playing nothing.
    virtual SourceId openSource() = 0;
    // Stops everything the source plays and frees it.
    virtual void closeSource(SourceId source) = 0;
    // volume is 0 to 1.
    virtual void setVolume(SourceId source, float volume) = 0;
    // Starts clip from its beginning on the source, replacing what the source's own clip
    // was playing; its one-shots go on.
    virtual void play(SourceId source, const AudioClip& clip, bool loop) = 0;
    // Plays clip once at the source's volume times volumeScale, over whatever is playing.
    virtual void playOneShot(SourceId source, const AudioClip& clip, float volumeScale) = 0;
    // The source's own clip and its one-shots.
    virtual void stop(SourceId source) = 0;
    // The source's own clip is playing (a pause does not end it).
    virtual bool isPlaying(SourceId source) const = 0;

    // The app goes to the background and back: every sound holds where it is.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace mg
