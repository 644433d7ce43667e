#pragma once
#include <functional>

#include "platform/engine/component.hpp"
#include "platform/services/video_ads.hpp"

namespace mg {

class Engine;
class HouseAdvertArt;
class Image;
class SceneObject;
class Text;

// The game's own advert, which the desktop's video service plays as a rewarded video: a
// full-screen card over every scene and every canvas that counts down in real time (the
// failure screen stops game time). A skip button appears after SkipAfter seconds. Watched
// to its end the card reports Finished; skipped (the button, or the back key once the
// button shows) it reports Skipped.
class HouseAdvertCard : public Component {
public:
    static constexpr double Length = 15.0;
    static constexpr double SkipAfter = 5.0;
    static constexpr int SortOrder = 1000;  // above every scene's canvases
    static constexpr const char* ObjectName = "HouseAdvert";

    // Builds the card, hidden, as a root object kept across scenes.
    static HouseAdvertCard& build(Engine& engine);

    // Shows the card from its start; onEnd is called once, when it is watched or skipped.
    void play(std::function<void(ShowResult)> onEnd);
    bool playing() const;
    // Real seconds since the card came up.
    double elapsed() const;
    bool skippable() const { return elapsed() >= SkipAfter; }
    // The skip button; nothing happens before it shows.
    void skip();
    // Takes the card down without a result, for a video that was ended elsewhere.
    void dismiss();

protected:
    void onFrame() override;

private:
    void end(ShowResult result);
    void draw();

    std::function<void(ShowResult)> onEnd;
    double startedAt = 0.0;  // real time
    HouseAdvertArt* art = nullptr;
    Text* rewardCountdown = nullptr;
    Text* skipCountdown = nullptr;
    SceneObject* skipButton = nullptr;
    Image* progress = nullptr;
};

}  // namespace mg
