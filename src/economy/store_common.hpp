#pragma once
#include "economy/constant_update.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

// What the three store components share.

// One of the audio manager's interface sounds; a scene without an audio manager stays silent.
inline void playStoreSound(const Engine& engine, void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::find(engine)) (audio->*sound)();
}

// Redraws the balances after a sale; the display exists only while the main menu is loaded.
inline void refreshCurrencyDisplay() {
    if (ConstantUpdate::Instance) ConstantUpdate::Instance->UpdateCurrency();
}

// Shows or hides a panel or marker that the scene may leave out.
inline void setShown(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace mg
