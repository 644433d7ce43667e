/*
 * Fills the two level texts from stored preferences and switches the canvas to camera-space
 * rendering when enabled; the continue handler reverses the camera and canvas changes. The sound
 * methods share one helper that tolerates a missing clip or source.
 */
#include "mission/level_up_controller.hpp"

#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

void LevelUpController::onEnable() {
    previousText->text = std::to_string(Prefs::getInt(keys::previousLevel));
    nextText->text = std::to_string(Prefs::getInt(keys::lastLevel));
    _canvas->renderMode = Canvas::RenderMode::CameraSpace;
    _canvas->worldCamera = animationCamera;
    animationCamera->object().setActive(true);
}

void LevelUpController::_ContinueButton() {
    animationCamera->object().setActive(false);
    // Deactivating the panel lets the next activation run onEnable again, which reads both levels
    // afresh.
    object().setActive(false);
    _canvas->renderMode = Canvas::RenderMode::ScreenOverlay;
}

void LevelUpController::PlayMedal() {
    play(medal);
}

void LevelUpController::PlayNext() {
    play(next);
}

void LevelUpController::PlayPrevious() {
    play(previous);
}

void LevelUpController::play(const AudioClip* clip) {
    if (clip && globalSource) globalSource->playOneShot(*clip);
}

}  // namespace mg
