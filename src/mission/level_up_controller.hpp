#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class AudioClip;
class AudioSource;
class Canvas;
class Camera;
class Text;

// The level-up panel: shows the level before and after the advance each time the panel is
// shown, renders its canvas through its own animation camera while it is up, and plays
// the presentation's three sounds when the presentation asks for them.
class LevelUpController : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    Text* previousText = nullptr;
    Text* nextText = nullptr;
    Canvas* _canvas = nullptr;
    Camera* animationCamera = nullptr;
    const AudioClip* medal = nullptr;
    const AudioClip* previous = nullptr;
    const AudioClip* next = nullptr;
    AudioSource* globalSource = nullptr;

    void PlayMedal();
    void PlayNext();
    void PlayPrevious();
    void _ContinueButton();

protected:
    void onEnable() override;

private:
    void play(const AudioClip* clip);  // once on globalSource; silent without a clip
};

}  // namespace mg
