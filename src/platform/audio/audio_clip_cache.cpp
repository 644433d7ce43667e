/*
 * Finds a clip by name or, on a miss, builds and keeps one, with null data when no loader is set.
 */
#include "platform/audio/audio_clip_cache.hpp"

namespace mg {

const AudioClip& AudioClipCache::get(std::string_view name) {
    if (auto found = clips.find(name); found != clips.end()) return *found->second;
    std::string key(name);
    auto clip = std::make_unique<AudioClip>(key, loader ? loader(key) : nullptr);
    return *clips.emplace(std::move(key), std::move(clip)).first->second;
}

}  // namespace mg
