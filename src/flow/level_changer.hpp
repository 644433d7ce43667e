#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Animator;

// Leads into the mission scene with a fade: 4.5 seconds of real time after its object
// starts it fires the animator's "FadeOut" trigger, and the fade-out clip's end event
// (OnFadeComplete) loads the scene. The scene wires that event to OnFadeComplete.
// Placed in no scene: the menus go to the mission through the loading panel and its
// LoadingManager instead.
class LevelChanger : public Component {
public:
    static constexpr double FadeDelaySeconds = 4.5;
    static constexpr const char* FadeOutTrigger = "FadeOut";
    static constexpr const char* FadeCompleteEvent = "OnFadeComplete";

    Animator* _animator = nullptr;

    Sequence FadeToLevel();
    void OnFadeComplete();

protected:
    void onStart() override;
};

}  // namespace mg
