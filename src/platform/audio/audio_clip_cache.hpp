#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.hpp"

namespace mg {

// The clips a backend has loaded, each loaded once on first request. A name whose load
// fails is kept as a silent clip, so a missing file is looked for only once.
class AudioClipCache {
public:
    using Loader = std::function<std::unique_ptr<AudioClip::Data>(const std::string& name)>;

    explicit AudioClipCache(Loader load) : loader(std::move(load)) {}

    // The clip stays at the same address until clear().
    const AudioClip& get(std::string_view name);
    void clear() { clips.clear(); }

private:
    Loader loader;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

}  // namespace mg
