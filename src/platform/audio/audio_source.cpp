/*
 * Opens a backend source lazily, on the first permitted play, and remembers which backend issued
 * its id. Calls that start sound go through backendForPlay, which may open a source; volume, stop
 * and isPlaying use openedBackend, which never does.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/engine/service_set.hpp"

namespace mg {

AudioBackend* AudioSource::openedBackend() const {
    // A backend that the application replaced may be gone: only the current one is used.
    return backend && backend == services().audio ? backend : nullptr;
}

AudioBackend* AudioSource::backendForPlay() {
    if (!isActiveAndEnabled()) return nullptr;
    AudioBackend* current = services().audio;
    if (!current) return nullptr;
    // Ids belong to the backend that issued them, so a different backend needs a new source. That
    // source starts at volume 1, hence the stored level is sent at once.
    if (current != backend) {
        backend = current;
        sourceId = backend->openSource();
        backend->setVolume(sourceId, level);
    }
    return backend;
}

void AudioSource::setVolume(float value) {
    // Written so that NaN falls to silence.
    level = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    // With no source open the level is only stored; backendForPlay applies it later.
    if (AudioBackend* audio = openedBackend()) audio->setVolume(sourceId, level);
}

void AudioSource::play() {
    if (!clip) return;
    if (AudioBackend* audio = backendForPlay()) audio->play(sourceId, *clip, loop);
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (AudioBackend* audio = backendForPlay()) audio->playOneShot(sourceId, oneShot, volumeScale);
}

void AudioSource::stop() {
    if (AudioBackend* audio = openedBackend()) audio->stop(sourceId);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* audio = openedBackend();
    return audio && audio->isPlaying(sourceId);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    if (AudioBackend* audio = openedBackend()) audio->closeSource(sourceId);
    backend = nullptr;
    sourceId = AudioBackend::NoSource;
}

}  // namespace mg
