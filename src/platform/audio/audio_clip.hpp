#pragma once
#include <memory>
#include <string>
#include <utility>

namespace mg {

// A sound known by name ("button" is assets/sounds/button.wav or .ogg), with whatever the
// backend that loaded it keeps alongside (the decoded samples). Clips come from
// AudioBackend::loadClip and live as long as that backend. A clip made from a name alone
// is loaded by the backend that plays it; a clip whose file is missing or unreadable has
// no data and plays as silence.
class AudioClip {
public:
    // What a backend keeps with a clip it loaded.
    class Data {
    public:
        virtual ~Data() = default;
    };

    explicit AudioClip(std::string name, std::unique_ptr<Data> data = nullptr)
        : clipName(std::move(name)), backendData(std::move(data)) {}

    const std::string& name() const { return clipName; }
    const Data* data() const { return backendData.get(); }

private:
    std::string clipName;
    std::unique_ptr<Data> backendData;
};

}  // namespace mg
