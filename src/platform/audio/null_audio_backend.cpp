/*
 * Keeps a table of sources indexed by id and logs each accepted play instead of sounding it. Both
 * play calls look the source up through find and pass their entry to record, which feeds a bounded
 * history and an unbounded set of clip names. Closed or out-of-range ids change nothing.
 */
#include "platform/audio/null_audio_backend.hpp"

#include <algorithm>
#include <utility>

namespace mg {

const NullAudioBackend::Source* NullAudioBackend::find(SourceId source) const {
    if (source < 0 || static_cast<std::size_t>(source) >= sources.size()) return nullptr;
    const Source& found = sources[static_cast<std::size_t>(source)];
    return found.open ? &found : nullptr;
}

NullAudioBackend::Source* NullAudioBackend::find(SourceId source) {
    return const_cast<Source*>(std::as_const(*this).find(source));
}

void NullAudioBackend::clearPlays() {
    history.clear();
    everPlayed.clear();
}

void NullAudioBackend::record(Play play) {
    // The name is copied before the move below empties play. Names outlive trimming: after 4097
    // plays the first has left history, yet played() still finds it.
    everPlayed.insert(play.clip);
    if (history.size() == HistoryLimit) history.pop_front();
    history.push_back(std::move(play));
}

int NullAudioBackend::openSourceCount() const {
    return static_cast<int>(std::count_if(sources.begin(), sources.end(),
                                          [](const Source& source) { return source.open; }));
}

AudioBackend::SourceId NullAudioBackend::openSource() {
    auto free = std::find_if(sources.begin(), sources.end(),
                             [](const Source& source) { return !source.open; });
    // Insertion may reallocate the vector, so the iterator it returns replaces the old one.
    if (free == sources.end()) free = sources.insert(sources.end(), Source{});
    *free = Source{true, false, 1.0f};
    // The id is the slot index, and the lowest closed slot is reused: with 0 and 1 opened and 0
    // closed, the next id is 0 again.
    return static_cast<SourceId>(free - sources.begin());
}

void NullAudioBackend::closeSource(SourceId source) {
    if (Source* found = find(source)) *found = Source{};
}

void NullAudioBackend::setVolume(SourceId source, float volume) {
    if (Source* found = find(source)) found->volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::play(SourceId source, const AudioClip& clip, bool loop) {
    Source* found = find(source);
    if (!found) return;
    found->playing = true;
    record({clip.name(), source, false, loop, found->volume});
}

void NullAudioBackend::playOneShot(SourceId source, const AudioClip& clip, float volumeScale) {
    const Source* found = find(source);
    if (!found) return;
    // A source at 0.5 with scale 3 gives 1.5, logged as 1.
    const float volume = std::clamp(found->volume * volumeScale, 0.0f, 1.0f);
    record({clip.name(), source, true, false, volume});
}

void NullAudioBackend::stop(SourceId source) {
    if (Source* found = find(source)) found->playing = false;
}

bool NullAudioBackend::isPlaying(SourceId source) const {
    const Source* found = find(source);
    return found && found->playing;
}

}  // namespace mg
