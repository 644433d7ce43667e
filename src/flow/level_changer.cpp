#include "flow/level_changer.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

void LevelChanger::onStart() {
    startSequence(FadeToLevel());
}

Sequence LevelChanger::FadeToLevel() {
    // Real time: a paused game still fades out.
    co_await waitRealtime(FadeDelaySeconds);
    if (_animator) _animator->setTrigger(FadeOutTrigger);
}

void LevelChanger::OnFadeComplete() {
    engine().loadScene(scenes::game);
}

}  // namespace mg
